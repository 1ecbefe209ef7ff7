// AccountFrameKeys: the keys of the accounts frame that the chart, customer and bank screens
// share. While the frame is enabled, Ctrl+N adds an account (nothing while Add is disabled, as
// during an addition), Ctrl+S saves it and Esc cancels it; the screen sees these keys before
// the control that has the focus. With nothing to cancel (no change, no new row), Esc is left to
// the dialog, which closes.
#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace kevra::accounts {

struct AccountFrameActions {
    std::function<void()> add, save, cancel;
    // Whether anything would be cancelled; always, when not given.
    std::function<bool()> pending = {};
};

// True when the key was one of the frame's and has been acted on (the control must not see it).
bool accountFrameKey(const QKeyEvent *event, const QWidget *frame, const QWidget *addButton,
                     const AccountFrameActions &actions);

} // namespace kevra::accounts
