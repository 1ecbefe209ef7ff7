// CompanyInfo: the administrator's "Company Setup" dialog for the business's name, address and
// registration details that head every printed document. Saving writes the businessinfo row
// and the session's company values; Cancel and the close box drop what was typed.
#pragma once

#include "common/session/Session.h"
#include "shell/admin/BusinessSettings.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace kevra::ui {
class AdministratorOnly;
}

namespace kevra {

class CompanyInfo : public QDialog {
    Q_OBJECT
public:
    explicit CompanyInfo(Session &session, QWidget *parent = nullptr);

    // Business Name, Address, Phone(s), Fax, Website, E-Mail, N.T.N., G.S.T. Regn. No., Deals In.
    std::array<QLineEdit *, CompanyDetails::Count> Info{};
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
