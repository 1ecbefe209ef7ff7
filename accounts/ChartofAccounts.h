// ChartofAccounts: the modal account search dialog behind the Find buttons of the chart,
// customer and bank screens. It lists the accounts of the caller's scope (Session::CAType: 1 all,
// 120 customers, 110 banks), narrows the list as the user types, and a double click on an
// account moves the caller to it and closes. It writes nothing.
#pragma once

#include "accounts/AccountSearch.h"
#include "accounts/AccountSearchModel.h"
#include "accounts/MasterDialog.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace kevra::accounts {

class ChartofAccounts : public MasterDialog {
    Q_OBJECT
public:
    explicit ChartofAccounts(Session &session, QWidget *parent = nullptr);

    // The screen that a double click positions (the one that opened the dialog).
    void setCaller(AccountPositioner *caller) { m_caller = caller; }

    QTableView *InvGrid;
    QLineEdit *SearchBox;
    QPushButton *RefBttn;
    QLineEdit *ACode; // hidden: the code of the current row, empty when there is none

    AccountSearchModel *model() const { return m_model; }

public slots:
    void Form_Load();
    void SearchBox_KeyUp();
    void RefBttn_Click();
    void InvGrid_DblClick();

private:
    void reload();
    void showRows();
    void currentRowChanged();

    db::Recordset m_scope;
    AccountSearchModel *m_model;
    AccountPositioner *m_caller = nullptr;
};

} // namespace kevra::accounts
