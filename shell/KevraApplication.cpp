/*
 * Sends the application's event deliveries through one try block, so a database error thrown by a
 * handler becomes a message box and a false result.
 */
#include "shell/KevraApplication.h"

#include "common/db/DbError.h"
#include "common/ui/MsgBox.h"
#include "common/ui/WidgetRules.h"

namespace kevra {

bool deliverReportingDbErrors(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (const db::DbError &e) {
        // activeWindow() is null when no window of the program is active.
        ui::MsgInfo(e.message(), QStringLiteral("Kevrabooks"), QApplication::activeWindow());
        return false;
    }
}

KevraApplication::KevraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    ui::InstallWidgetRules(*this);
}

bool KevraApplication::notify(QObject *receiver, QEvent *event)
{
    return deliverReportingDbErrors([&] { return QApplication::notify(receiver, event); });
}

} // namespace kevra
