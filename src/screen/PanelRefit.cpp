#include "screen/PanelRefit.h"

#include <QEvent>
#include <QWidget>

namespace {

class Refit : public QObject
{
public:
    Refit(QWidget *panel, std::function<void()> fit) : QObject(panel), m_panel(panel), m_fit(std::move(fit))
    {
        panel->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A child's font or text changed: the layout asks again, the panel resizes itself to match.
        if (event->type() == QEvent::LayoutRequest && m_panel->isVisible())
            m_fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_panel;
    std::function<void()> m_fit;
};

} // namespace

void RefitWhenTextsChange(QWidget *panel, std::function<void()> fit)
{
    new Refit(panel, std::move(fit));
}
