// CurrencySettings: the administrator's dialog for the currency name used in amounts in words
// and the symbol (at most three characters) used in figures and reports. Saving writes the
// businessinfo row and the session's currency values; any other way out drops what was typed.
#pragma once

#include "common/session/Session.h"
#include "shell/admin/BusinessSettings.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kevra::ui {
class AdministratorOnly;
}

namespace kevra {

class CurrencySettings : public QDialog {
    Q_OBJECT
public:
    explicit CurrencySettings(Session &session, QWidget *parent = nullptr);

    QLineEdit *CName;
    QLineEdit *CSymbol;
    QPushButton *SaveBttn;
    QPushButton *CancelBttn;

public slots:
    void Form_Load();
    void SaveBttn_Click();
    void CancelBttn_Click();

private:
    ui::AdministratorOnly *m_admin = nullptr;
    BusinessSettings m_settings;
};

} // namespace kevra
