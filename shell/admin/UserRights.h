// UserRights: the administrator's "User Rights Settings" dialog. It shows the rights in a grid
// with one status column, the chosen operator's; a double click on a row, or Space on the
// current row, flips that operator's status. Changes for every operator stay pending until Save writes them together;
// Cancel and closing drop them.
#pragma once

#include "common/session/Session.h"
#include "shell/admin/UserRightsModel.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableView;

namespace kevra::ui {
class AdministratorOnly;
}

namespace kevra {

class UserRights : public QDialog {
    Q_OBJECT
public:
    explicit UserRights(Session &session, QWidget *parent = nullptr);

    QComboBox *LoginList;
    QTableView *RightsGrid;
    QPushButton *SaveBttn;
    QPushButton *CancelBttn;
    UserRightsModel *RightsRst;

    // The chosen operator's id, or 0 when none is chosen.
    int chosenUserId() const;

public slots:
    void Form_Load();
    void LoginList_Change();
    void RightsGrid_DblClick();
    void SaveBttn_Click();
    void CancelBttn_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ui::AdministratorOnly *m_admin = nullptr;
    Session &m_session;
};

} // namespace kevra
