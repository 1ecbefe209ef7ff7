/*
 * Maps a key press in the accounts frame to one of the caller's callbacks, and the result tells
 * the caller whether the key is used up or still needs its usual handling.
 */
#include "accounts/AccountFrameKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace kevra::accounts {

bool accountFrameKey(const QKeyEvent *event, const QWidget *frame, const QWidget *addButton,
                     const AccountFrameActions &actions)
{
    if (!frame->isEnabled())
        return false;
    // Equality rather than a bit test, so Ctrl+Shift+N does not count as Ctrl+N.
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier;
    if (ctrlOnly && event->key() == Qt::Key_N) {
        if (addButton->isEnabled())
            actions.add();
        return true;
    }
    if (ctrlOnly && event->key() == Qt::Key_S) {
        actions.save();
        return true;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (actions.pending && !actions.pending())
            return false;
        actions.cancel();
        return true;
    }
    return false;
}

} // namespace kevra::accounts
