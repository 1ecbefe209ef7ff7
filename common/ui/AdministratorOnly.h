// AdministratorOnly: the check an administrator-only dialog (the Administration menu's company,
// logo, user logins, user rights, financial years, clearing and currency dialogs) makes itself,
// however it was opened: the menu checks before opening it, but a dialog must not rely on every
// way in doing so. For an operator it shows the dialog's fixed refusal once, and the dialog,
// disabled, closes as soon as it is shown; its writes ask admitted() first, so nothing is stored.
#pragma once

#include <QObject>
#include <QString>

class QDialog;

namespace kevra {
class Session;
}

namespace kevra::ui {

// The fixed texts each administrator-only item refuses an operator with.
namespace AdminRefusal {
inline const QString CompanyInfo = QStringLiteral("You do not have access to edit business details.");
inline const QString LogoSetting = QStringLiteral("You do not have access to edit logo.");
inline const QString UserLogins = QStringLiteral("You do not have access to edit user logins.");
inline const QString UserRights = QStringLiteral("You do not have access to edit user rights.");
inline const QString FinancialYears = QStringLiteral("You do not have access to edit financial years.");
inline const QString ClearTransactions = QStringLiteral("You do not have access to clear transactions.");
inline const QString CurrencySettings = QStringLiteral("You do not have access to edit currency settings.");
// Kevravault restores a back-up over the whole book, so only the administrator starts it from the menu.
inline const QString Kevravault = QStringLiteral("You do not have access to Kevravault.");
} // namespace AdminRefusal

class AdministratorOnly : public QObject {
public:
    // Made at the start of the dialog's constructor; the refusal is shown here.
    AdministratorOnly(Session &session, QDialog *dialog, const QString &refusal);
    bool admitted() const { return m_admitted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *m_dialog;
    bool m_admitted;
};

} // namespace kevra::ui
