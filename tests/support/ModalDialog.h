// A modal dialog worked on while it is open: its exec() holds the test's own code, so the work
// is queued before the click that opens it.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace kevra::test {

// Calls `open`, and hands the modal dialog of type Dialog it shows to `act`, which must close
// it. Answers whether such a dialog showed.
template <class Dialog>
bool workOnModal(const std::function<void()> &open, const std::function<void(Dialog *)> &act)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        shown = true;
        act(d);
    });
    open();
    return shown;
}

} // namespace kevra::test
