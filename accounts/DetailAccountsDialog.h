// DetailAccountsDialog: the frame the customer screen (ModifyCustomers, main type 120) and the
// bank-account screen (ModifyBanks, main type 110) share. The sub types of the fixed main type
// are on the left, the accounts of the current sub type with their details on the right, each
// frame with Add, Save, Cancel, Delete and Chart; the account frame also has Find. While one
// frame adds a row the other frame and the adding frame's list are locked until Save or Cancel;
// Find is locked too, so a search cannot move the screen while a new row is pending. Ctrl+N,
// Ctrl+S and Esc add, save and cancel an account while the account frame is enabled. Closing
// drops unsaved changes and asks the main window to reload the shared account list.
//
// Opening either screen closes the chart-of-accounts screen if it is open, so that closing it
// returns to the main window. The screens check no rights: their callers check right 12 first.
#pragma once

#include "accounts/AccountRecord.h"
#include "accounts/AccountSearch.h"
#include "accounts/DetailAccountRules.h"
#include "accounts/MasterDialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kevra::ui { class BoundForm; }

namespace kevra::accounts {

class DetailAccountsDialog : public MasterDialog, public AccountPositioner {
    Q_OBJECT
public:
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
    // The detail boxes by their column (Contact 0 ... Remarks 14, the order of AccountRecord):
    // QPlainTextEdit for the address (1) and the remarks (14), QLineEdit for the rest. Boxes a
    // screen does not show carry the stored value through unchanged.
    std::array<QWidget *, 15> AccBox{};
    QCheckBox *AccDefault; // hidden: the built-in flag
    QPushButton *AddBttn3, *SaveBttn3, *CancelBttn3, *DelBttn3, *FindBttn;
    // Chart buttons: element 1 in the sub-type frame, element 2 in the account frame.
    std::array<QPushButton *, 3> PrintBttn{};
    QLabel *SCFrame;

    bool AddingSubType() const;
    bool AddingAccount() const;
    const DetailKind &kind() const { return m_kind; }

    // The text of a detail box, whichever kind of box it is.
    QString boxText(int index) const;

    void positionOnAccount(qint64 typeId, qint64 level2Id, qint64 accCode) override;

public slots:
    void Form_Load();
    void AddBttn2_Click();
    void SaveBttn2_Click();
    void CancelBttn2_Click();
    void DelBttn2_Click();
    void AddBttn3_Click();
    void SaveBttn3_Click();
    void CancelBttn3_Click();
    void DelBttn3_Click();
    void FindBttn_Click();
    // Element 1 prints the screen's main type with all its sub types, element 2 with the
    // current sub type only.
    void PrintBttn_Click(int index);

protected:
    struct Captions {
        QString title, heading, subTypeFrame, subTypeName, accountFrame, hint;
    };
    DetailAccountsDialog(Session &session, const DetailKind &kind, const Captions &captions,
                         QWidget *parent);

    ui::BoundForm *accounts() const { return m_acc; }
    // The fields' place in the account frame; the screen adds its labelled boxes in its order.
    QFormLayout *fields() const { return m_fields; }
    QLineEdit *line(int index) const;
    QPlainTextEdit *memo(int index) const;
    // Widens the list of accounts for the names it now holds.
    void keepRoomForNames();
    // Shows a detail box under its label, with a length limit (0: none).
    void addBox(const QString &label, int index, int maxLength);

    // The account on screen: the stored row (or a blank one) with the boxes' texts, the code,
    // the name, the current sub type and the built-in flag. The credit limit is left as stored.
    virtual AccountRecord readAccount() const;
    virtual Check checkAccount(const DetailAccountInput &in) const = 0;
    virtual void writeAccount(db::Connection &conn, const DetailAccountInput &in) = 0;
    // Where the focus goes after Add.
    virtual QWidget *firstAccountField() const = 0;
    // Another account, or a new one, is shown: fill what the bound form does not.
    virtual void accountShown() {}

    bool previewKey(QKeyEvent *event) override;
    void done(int result) override;

private:
    void buildSubTypeFrame(const Captions &captions);
    void buildAccountFrame(const Captions &captions);
    void bindSources();
    void showMemos();
    // EnableLevel3Frame, with the locks of a frame that is adding.
    void enableFrames();
    void closeChartScreen();
    // Runs a save or delete (one transaction); a failure is reported in the database's words
    // under the title, and the screen keeps what the user typed.
    bool written(const QString &title, const std::function<void()> &write);

    const DetailKind &m_kind;
    ui::BoundForm *m_sub;
    ui::BoundForm *m_acc;
    QFormLayout *m_fields;
};

} // namespace kevra::accounts
