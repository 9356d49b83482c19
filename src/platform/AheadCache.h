#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace wortblick {

// Values made from names on a worker thread before they are asked for, kept within a bound of
// bytes; the least recently used are dropped first. A value asked for that is not ready is made
// at once on the asking thread, or awaited when the worker is already making it, so what get()
// returns is always what making it would give. Names that cannot be made are not kept.
template <typename Value> class AheadCache {
  public:
    using Make = std::function<std::optional<Value>(const QString& name)>;
    using Cost = std::function<qsizetype(const Value&)>;

    AheadCache(Make make, Cost cost, qsizetype boundBytes)
        : make_(std::move(make)), cost_(std::move(cost)), bound_(boundBytes) {}
    AheadCache(const AheadCache&) = delete;
    AheadCache& operator=(const AheadCache&) = delete;

    ~AheadCache() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (worker_.joinable())
            worker_.join();
    }

    std::optional<Value> get(const QString& name) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !busy_ || making_ != name; });
            if (auto kept = takeKept(name))
                return kept;
            queue_.erase(std::remove(queue_.begin(), queue_.end(), name), queue_.end());
        }
        std::optional<Value> made = make_(name);
        if (made) {
            std::lock_guard lock(mutex_);
            keep(name, *made);
        }
        return made;
    }

    // Queues names to be made ahead, the first first, before anything queued earlier; names
    // that are kept already count as used now. Only the newest maxQueued names stay queued.
    void prepare(const QStringList& names, qsizetype maxQueued = 64) {
        {
            std::lock_guard lock(mutex_);
            for (qsizetype i = names.size() - 1; i >= 0; --i) {
                const QString& name = names[i];
                queue_.erase(std::remove(queue_.begin(), queue_.end(), name), queue_.end());
                if (auto it = kept_.find(name); it != kept_.end())
                    it->used = ++clock_;
                else if (!busy_ || name != making_)
                    queue_.push_front(name);
            }
            while (qsizetype(queue_.size()) > maxQueued)
                queue_.pop_back();
            if (!worker_.joinable())
                worker_ = std::thread([this] { work(); });
        }
        changed_.notify_all();
    }

    bool isKept(const QString& name) const {
        std::lock_guard lock(mutex_);
        return kept_.contains(name);
    }
    qsizetype keptBytes() const {
        std::lock_guard lock(mutex_);
        return bytes_;
    }
    // Blocks until nothing is queued or being made (for benchmarks and tests).
    void waitIdle() const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }

  private:
    struct Kept {
        Value value;
        qsizetype cost;
        quint64 used;
    };

    std::optional<Value> takeKept(const QString& name) {
        auto it = kept_.find(name);
        if (it == kept_.end())
            return std::nullopt;
        it->used = ++clock_;
        return it->value;
    }

    void keep(const QString& name, const Value& value) {
        if (auto it = kept_.find(name); it != kept_.end()) {
            bytes_ -= it->cost;
            kept_.erase(it);
        }
        const qsizetype cost = cost_(value);
        kept_.insert(name, Kept{value, cost, ++clock_});
        bytes_ += cost;
        while (bytes_ > bound_ && kept_.size() > 1) {
            auto oldest = kept_.end();
            for (auto it = kept_.begin(); it != kept_.end(); ++it) {
                if (it.key() != name && (oldest == kept_.end() || it->used < oldest->used))
                    oldest = it;
            }
            bytes_ -= oldest->cost;
            kept_.erase(oldest);
        }
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            const QString name = queue_.front();
            queue_.pop_front();
            making_ = name;
            busy_ = true;
            lock.unlock();
            std::optional<Value> made = make_(name);
            lock.lock();
            if (made)
                keep(name, *made);
            busy_ = false;
            changed_.notify_all();
        }
    }

    Make make_;
    Cost cost_;
    const qsizetype bound_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<QString> queue_;
    QString making_; // what the worker makes while busy_
    QHash<QString, Kept> kept_;
    qsizetype bytes_ = 0;
    quint64 clock_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_; // started by the first prepare()
};

} // namespace wortblick
