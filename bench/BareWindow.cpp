// The yardstick for start-up: a bare Qt window of the title screen's size, started like the
// program. Prints "painted" once its first paint has been handled, and ends.
#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {
class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        if (std::exchange(painted_, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }

  private:
    bool painted_ = false;
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Window window;
    window.resize(510, 399); // the title screen's size
    window.show();
    return QApplication::exec();
}
