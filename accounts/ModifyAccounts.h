// ModifyAccounts: the chart-of-accounts dialog. Main types, sub types and accounts side by side,
// each level in its own frame with a list, a read-only code box, a name box and Add, Save,
// Cancel, Delete and Chart buttons. The current main type decides the sub types listed, the
// current sub type the accounts listed. While one level adds a row the other levels and the
// level's own list are locked until Save or Cancel. Closing asks the main window to reload the
// shared account list, so a voucher screen that opened it knows a new account a second later.
//
// The screen checks no rights: its callers check right 12 first.
#pragma once

#include "accounts/AccountRecord.h"
#include "accounts/AccountSearch.h"
#include "accounts/MasterDialog.h"

#include <array>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kevra::ui { class BoundForm; }

namespace kevra::accounts {

class ModifyAccounts : public MasterDialog, public AccountPositioner {
    Q_OBJECT
public:
    explicit ModifyAccounts(Session &session, QWidget *parent = nullptr);

    // Main types.
    QGroupBox *L1Frame;
    QListWidget *L1List;
    QLineEdit *MainCode;
    QLineEdit *CatCodeTxt;
    QComboBox *FSList;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;
    // Sub types.
    QGroupBox *L2Frame;
    QListWidget *L2List;
    QLineEdit *SubCode;
    QLineEdit *SubCatCodeTxt;
    QPushButton *AddBttn2, *SaveBttn2, *CancelBttn2, *DelBttn2;
    // Accounts.
    QGroupBox *L3Frame;
    QListWidget *L3List;
    QLineEdit *AccCode;
    QLineEdit *AccCodeTxt;
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3, *FindBttn;
    QPushButton *DetailLbl;
    QLabel *SCFrame;
    // Chart buttons: 0 all main types, 1 the current main type, 2 the current sub type.
    std::array<QPushButton *, 3> PrintBttn{};

    bool AddingMainType() const;
    bool AddingSubType() const;
    bool AddingAccount() const;

    // The carried fields of the current account (AccBox and AccDefault): what a save writes back.
    AccountRecord currentAccount() const;

    void positionOnAccount(qint64 typeId, qint64 level2Id, qint64 accCode) override;

public slots:
    void Form_Load();
    void FSList_Change();
    void AddBttn_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();
    void AddBttn2_Click();
    void SaveBttn2_Click();
    void CancelBttn2_Click();
    void DelBttn2_Click();
    void AddBttn3_Click();
    void SaveBttn3_Click();
    void CancelBttn3_Click();
    void DelBttn3_Click();
    void FindBttn_Click();
    void PrintBttn_Click(int index);
    void DetailLbl_Click();

protected:
    bool previewKey(QKeyEvent *event) override;
    void done(int result) override;

private:
    // The widgets every level has: a frame with a list, a read-only code box, a name box and
    // Add, Save, Cancel, Delete and Chart buttons.
    struct Level {
        QGroupBox *frame = nullptr;
        QListWidget *list = nullptr;
        QLineEdit *code = nullptr, *name = nullptr;
        std::array<QPushButton *, 4> buttons{};
        QGridLayout *grid = nullptr;
        int nextRow = 0;
    };
    Level buildLevel(int number, const QString &caption, const QString &listName, const QString &codeLabel,
                     const QString &codeName, const QString &nameLabel, const QString &nameName,
                     const std::array<void (ModifyAccounts::*)(), 4> &handlers, QWidget *extra = nullptr,
                     const QString &extraLabel = QString());
    void buildMainFrame();
    void buildSubFrame();
    void buildAccountFrame();
    void mainTypeChanged();
    void subTypeChanged();
    void setDetailLabel();
    // EnableLevel2Frame and EnableLevel3Frame, with the locks of a level that is adding.
    void enableFrames();
    // Whether the details screen of a main type (customers 120, banks 110) can be opened.
    bool detailsScreenExists(int mainType) const;
    void runPrint(int index);
    // Add on the sub-type or accounts level: a new row with the proposed code.
    void addRow(ui::BoundForm *level, QLineEdit *codeBox, const QString &code, QLineEdit *nameBox);
    void cancelLevel(ui::BoundForm *level, QListWidget *list);

    ui::BoundForm *m_main;
    ui::BoundForm *m_sub;
    ui::BoundForm *m_acc;
};

} // namespace kevra::accounts
