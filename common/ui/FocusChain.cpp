#include "common/ui/FocusChain.h"

#include <QAbstractItemView>
#include <QSet>
#include <QWidget>

namespace kevra::ui {

namespace {
// A control inside another that takes the focus (the editor of a date box, a box inside a
// grid's panel) moves with that one; only controls standing on their own are placed.
bool insideFocusTaker(const QWidget *w, const QWidget *window, const QSet<const QWidget *> &listed)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (listed.contains(p) || (p->focusPolicy() & Qt::TabFocus))
            return true;
    }
    return false;
}
} // namespace

void SetFocusChain(const QList<FocusStop> &stops)
{
    QList<QWidget *> chain;
    QSet<const QWidget *> listed;
    for (const FocusStop &stop : stops) {
        if (!stop.widget)
            continue;
        if (!stop.name.isEmpty())
            stop.widget->setObjectName(stop.name);
        chain.append(stop.widget);
        listed.insert(stop.widget);
    }
    if (chain.isEmpty())
        return;
    QWidget *window = chain.front()->window();

    // What the list leaves out follows it, so that nothing stands between the window and the first
    // control: a child window of the main window gives the focus to the first control it meets.
    QList<QWidget *> rest;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!listed.contains(w) && (w->focusPolicy() & Qt::TabFocus) && !insideFocusTaker(w, window, listed))
            rest.append(w);
    }

    // Qt chains only controls that take the focus; a locked box takes it for the moment it is placed.
    QList<QWidget *> locked;
    for (QWidget *w : chain) {
        if (w->focusPolicy() == Qt::NoFocus) {
            locked.append(w);
            w->setFocusPolicy(Qt::TabFocus);
        }
    }
    QWidget *previous = nullptr;
    for (QWidget *w : chain + rest) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    for (QWidget *w : locked)
        w->setFocusPolicy(Qt::NoFocus);

    chain.front()->setFocus(Qt::OtherFocusReason);
}

void ChooseWholeRows(QAbstractItemView *list)
{
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setTabKeyNavigation(false);
}

} // namespace kevra::ui
