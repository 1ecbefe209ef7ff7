/*
 * Calls the callback inside a try block that catches DbError alone, so an exception of another
 * type still reaches the caller.
 */
#include "ledgers/GuardedRead.h"

#include "common/db/DbError.h"
#include "common/ui/MsgBox.h"

#include <QWidget>

namespace kevra::ledgers {

bool GuardedRead(QWidget *screen, const std::function<void()> &read)
{
    try {
        read();
        return true;
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), screen->windowTitle(), screen);
        return false;
    }
}

} // namespace kevra::ledgers
