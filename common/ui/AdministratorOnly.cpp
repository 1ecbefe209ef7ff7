#include "common/ui/AdministratorOnly.h"

#include "common/session/Session.h"

#include <QDialog>
#include <QEvent>

namespace kevra::ui {

AdministratorOnly::AdministratorOnly(Session &session, QDialog *dialog, const QString &refusal)
    : QObject(dialog), m_dialog(dialog), m_admitted(session.CheckAdministrator(refusal))
{
    if (!m_admitted)
        dialog->installEventFilter(this);
}

bool AdministratorOnly::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dialog && event->type() == QEvent::Show) {
        // Every control exists by now; the dialog closes before the user can reach one.
        m_dialog->setEnabled(false);
        QMetaObject::invokeMethod(m_dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kevra::ui
