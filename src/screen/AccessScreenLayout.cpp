// How the access screen stands at any text size and window width: its size, the minimum sizes of its
// controls, and where each access puts its instruction.
#include "screen/AccessScreen.h"

#include "ui_AccessScreen.h"

#include "screen/TextGrowth.h"

#include <QEvent>
#include <QGridLayout>

#include <algorithm>

namespace {

constexpr QSize DesignedSize(600, 340); // for the default font, without an error
// The narrowest an instruction reads well beside its access's controls, for the default font (it was
// designed 205 wide).
constexpr int NarrowestInstruction = 160;

// The width an access's instruction has beside its controls and button.
int widthBeside(const QGridLayout *access, const QWidget *controls, const QWidget *button)
{
    return access->contentsRect().width() - 2 * access->horizontalSpacing() - controls->minimumWidth() -
           button->width();
}

// An access in its columns: its title and instruction, its controls, its button; or the title and
// instruction above the other two, over the whole width.
void placeAccess(QGridLayout *access, QWidget *text, QWidget *controls, QWidget *button, bool above)
{
    for (QWidget *part : {text, controls, button})
        access->removeWidget(part);
    if (above) {
        access->addWidget(text, 0, 0, 1, 3);
        access->addWidget(controls, 1, 0, 1, 2);
    } else {
        access->addWidget(text, 0, 0);
        access->addWidget(controls, 0, 1);
    }
    access->addWidget(button, above ? 1 : 0, 2, Qt::AlignTop);
}

} // namespace

// As wide as designed, grown with the texts: the window gives it less where it has less room. Its
// height is what its texts take at the width given (heightForWidth, from its layout).
QSize AccessScreen::sizeHint() const
{
    return GrownSize(this, DesignedSize).expandedTo(minimumSizeHint());
}

bool AccessScreen::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry(); // the designed width grows or shrinks with the texts
    // Measured only once shown: a hidden screen's texts are not to be laid out at the client's start.
    const bool relayout = event->type() == QEvent::Show || event->type() == QEvent::Resize ||
                          event->type() == QEvent::LayoutRequest; // a text changed size
    if (relayout && isVisible()) {
        keepTextsRoom();
        arrangeAccesses();
    }
    return handled;
}

// The minimum widths in the .ui are the controls' designed widths for the default font. A minimum
// width overrides what a layout would leave a control, so each is raised to what the control's texts
// need. (Their heights come from the layout, which wraps their texts to the width given.)
void AccessScreen::keepDesignedWidths()
{
    const std::initializer_list<QWidget *> designed = {
        ui->ComboBoxLang,           ui->ButtonProva,
        ui->RectangleProfDoc,       ui->RectangleDocNew,
        ui->LayoutControlsLocalAcc, ui->LayoutControlsRemoteAcc};
    for (QWidget *control : designed)
        m_designedWidths.emplace_back(control, control->minimumWidth());
}

void AccessScreen::keepTextsRoom()
{
    // Inner controls first: a column's size hint holds its controls' minimums.
    for (const auto &[control, designed] : m_designedWidths)
        control->setMinimumWidth(std::max(designed, control->sizeHint().width()));
}

// Each instruction stands beside its controls while it has there room enough to read well, grown with
// the texts; otherwise both go above their controls, so the two accesses read alike.
void AccessScreen::arrangeAccesses()
{
    const int beside =
        std::min(widthBeside(ui->layoutLocalAcc, ui->LayoutControlsLocalAcc, ui->ButtonLocalAcc),
                 widthBeside(ui->layoutRemoteAcc, ui->LayoutControlsRemoteAcc, ui->ButtonRemoteAcc));
    const bool above = beside < GrownSize(this, QSize(NarrowestInstruction, 0)).width();
    if (above == m_instructionsAbove)
        return;
    m_instructionsAbove = above;
    placeAccess(ui->layoutLocalAcc, ui->LayoutTextLocalAcc, ui->LayoutControlsLocalAcc, ui->ButtonLocalAcc,
                above);
    placeAccess(ui->layoutRemoteAcc, ui->LayoutTextRemoteAcc, ui->LayoutControlsRemoteAcc,
                ui->ButtonRemoteAcc, above);
}
