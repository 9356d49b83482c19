#pragma once

#include "widgets/Dialog.h"
#include "widgets/HoverPicture.h"

#include <QLineEdit>
#include <functional>
#include <memory>

class QLabel;

namespace wortblick {

class AppState;
class ClickLabel;
class FaceButton;

// The text box of the name dialog. A lower-case letter typed at the start of the box or after
// a blank becomes its capital, so every word of a name starts with one (pasted text is left
// as it is). Enter is never typed: it is reported by enterPressed().
class NameBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit NameBox(QWidget* parent);

  signals:
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The dialog that asks the pupil's name ("Wie heißt du?"). It is modal but does not block:
// ask() returns at once, and `done` runs once the dialog has hidden itself, with 1 and the
// name after "OK" or 2 and an empty text after "Cancel".
class GetName : public AnsweredOnce<Dialog, int, QString> {
    Q_OBJECT
  public:
    using Answer = Done;
    explicit GetName(AppState& app);
    ~GetName() override;

    void ask(Answer done);

    // The Polish question, shown as a picture (NamePolish, 1425 x 255 twips).
    static const QString PolishQuestion;

    ClickLabel* label1() const { return label1_; }
    NameBox* text1() const { return text1_; }
    FaceButton* command1() const { return command1_; }
    FaceButton* command2() const { return command2_; }
    QLabel* namePolish() const { return namePolish_; }
    // Shows the Polish question 700 ms after the pointer rests on Label1 (TimerLabel).
    HoverPicture& polishHover() const { return *polishHover_; }

    // The system beep (Enter in an empty box); tests count it instead.
    std::function<void()> beep;

  protected:
    void answering(const int& result, const QString& name) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void applyTooltips(int languageIndex);

    AppState& app_;
    ClickLabel* label1_;
    NameBox* text1_;
    FaceButton* command1_;
    FaceButton* command2_;
    QLabel* namePolish_;
    std::unique_ptr<HoverPicture> polishHover_;
};

} // namespace wortblick
