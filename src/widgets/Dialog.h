#pragma once

#include <QDialog>
#include <functional>
#include <tuple>
#include <utility>

namespace wortblick {

// A dialog of the program: a frameless window of its own, application-modal but never
// blocking (no exec(), no nested event loop; the screens beneath keep their timers running).
// It is placed before it shows, so it is never seen anywhere but at its place. Escape presses
// its "Abbrechen", "Cancel" or "Beenden" button where one shows, and does nothing in a dialog
// without one; the window manager's close is handed to closedByWindowManager() while it shows.
// A screen reader hears it as a dialog named by the texts it shows.
class Dialog : public QDialog {
    Q_OBJECT
  public:
    Dialog(QWidget* parent, const QString& name);

  protected:
    // Moves the dialog to `place` (screen pixels), then shows, raises and activates it.
    void showAt(QPoint place);
    // Gives the focus to the first answer button that shows, in focus order.
    void focusFirstAnswer();
    virtual void closedByWindowManager() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A dialog that is answered once. open...() takes a completion; the first answer hides the
// dialog and then hands the completion its value, and later answers hand nothing. Closed by
// the window manager, the dialog answers `closeAnswer` (its "No"). cancel() takes it away
// without an answer (a mode switch ends what asked). `Base` is Dialog or a dialog derived
// from it.
template <typename Base, typename... Answer> class AnsweredOnce : public Base {
  public:
    using Done = std::function<void(Answer...)>;

    template <typename... BaseArgs>
    explicit AnsweredOnce(std::tuple<Answer...> closeAnswer, BaseArgs&&... args)
        : Base(std::forward<BaseArgs>(args)...), closeAnswer_(std::move(closeAnswer)) {}

    void cancel() {
        stopTimers();
        done_ = nullptr;
        this->hide();
    }

  protected:
    // The dialog waits for an answer for `done`.
    void expectAnswer(Done done) { done_ = std::move(done); }
    void answer(Answer... values) {
        answering(values...);
        stopTimers();
        this->hide();
        if (auto done = std::exchange(done_, nullptr))
            done(values...);
    }
    // What the dialog does with an answer before it hides.
    virtual void answering(const Answer&... values) { ((void)values, ...); }
    // The dialog's timers, stopped when it hides with or without an answer.
    virtual void stopTimers() {}

    void closedByWindowManager() override {
        std::apply([this](const Answer&... values) { answer(values...); }, closeAnswer_);
    }

  private:
    std::tuple<Answer...> closeAnswer_;
    Done done_;
};

} // namespace wortblick
