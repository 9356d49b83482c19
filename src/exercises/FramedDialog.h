#pragma once

#include "content/TooltipTable.h"
#include "widgets/Dialog.h"

#include <functional>

namespace wortblick {

class AppState;

// The exercises' small dialogs: a light yellow window without title bar, application-modal
// (but shown without blocking), with a blue frame along its inside edge.
class FramedDialog : public Dialog {
    Q_OBJECT
  public:
    // `window` is the topic screen, `picture1` its scene area; sizes are in twips.
    // The dialog is made centred across the screen.
    FramedDialog(const QString& name, QSize sizeTwips, QWidget* window, QWidget* picture1);
    ~FramedDialog() override;

    // Centres the dialog across the screen; its top stays.
    void centreAcrossScreen();

  protected:
    // Sets the tooltips that follow the instruction language now and at every new choice.
    void followLanguage(AppState& app, std::function<void(int languageIndex)> apply);
    // Shows the dialog centred across the screen, `topTwips` below the scene's top.
    void showCentred(int topTwips);
    // Shows the dialog with its top `topTwips` below the scene's top; its left edge stays where
    // it was made or last moved to.
    void showBelowScene(int topTwips);
    QWidget* ownerWindow() const { return window_; }
    QWidget* sceneArea() const { return scene_; }

    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* window_;
    QWidget* scene_;
    AppState* languageSource_ = nullptr;
};

// A framed dialog answered true or false once; the window manager's close answers false.
using FramedQuestion = AnsweredOnce<FramedDialog, bool>;

// Left edge, in screen pixels, of a window of that width centred across the screen of `window`.
int centredLeft(const QWidget* window, int width);

// Gives a control the tooltip of a row in a language; a row without text for it (or none)
// leaves the tooltip as it is.
void applyTooltip(QWidget* control, const TooltipRow* row, int languageIndex, int score = 0,
                  int outOf = 0);

} // namespace wortblick
