// Sectors: the business sectors dialog. One list of sectors by name (the built-in sector 1
// included, which can be neither renamed nor deleted) and the name box of the current one. The
// user's first change to the name, like Add, locks the list, Add and Delete until Save or
// Cancel. The dialog checks no rights: the Maintain menu checks right 42 first.
#pragma once

#include "accounts/MasterDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kevra::ui { class BoundForm; }

namespace kevra::accounts {

class Sectors : public MasterDialog {
    Q_OBJECT
public:
    explicit Sectors(Session &session, QWidget *parent = nullptr);

    QListWidget *LocList;
    QLineEdit *LocName;
    QLineEdit *LID; // hidden: SectorID
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;

public slots:
    void Form_Load();
    void AddBttn_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();

private:
    ui::BoundForm *m_form;
};

} // namespace kevra::accounts
