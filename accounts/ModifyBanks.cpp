/*
 * Sets up the bank version of the shared detail-accounts dialog: its captions, its boxes and the
 * rules used to check and store a row. The constructor adds the boxes, ties two of them to the
 * composed account name, and loads the rows last.
 */
#include "accounts/ModifyBanks.h"

#include "accounts/BankRules.h"
#include "common/ui/LockedBox.h"

#include <QLineEdit>

namespace kevra::accounts {

ModifyBanks::ModifyBanks(Session &session, QWidget *parent)
    : DetailAccountsDialog(session, bankKind(),
                           {QStringLiteral("Bank Accounts"), QStringLiteral("BANK ACCOUNTS"),
                            QStringLiteral("Bank Account Type"), QStringLiteral("Account Type"),
                            QStringLiteral("List of Bank Accounts"),
                            QStringLiteral("Press:  Ctrl+N to add new bank account, Ctrl+S to save changes and "
                                           "ESC to cancel changes")},
                           parent)
{
    // The name is composed, never typed.
    ui::LockBox(AccCodeTxt);
    AccCodeTxt->setFocusPolicy(Qt::ClickFocus);
    // The number is the box's fixed index, not its place on the screen, and its meaning differs by
    // screen: 13 is the bank name here but the credit terms for customers.
    addBox(QStringLiteral("Bank Name"), 13, 255);
    addBox(QStringLiteral("Branch"), 2, 0);
    addBox(QStringLiteral("Account Title"), 3, 0);
    addBox(QStringLiteral("Account No."), 4, 0);
    addBox(QStringLiteral("Contact Person"), 0, 255);
    addBox(QStringLiteral("Address"), 1, 255);
    addBox(QStringLiteral("Telephone"), 5, 255);
    addBox(QStringLiteral("Mobile"), 6, 255);
    addBox(QStringLiteral("Fax "), 7, 255);
    addBox(QStringLiteral("E-Mail"), 8, 255);
    addBox(QStringLiteral("Website "), 9, 255);
    addBox(QStringLiteral("Remarks"), 14, 255);

    // Only what the user types composes the name: a stored account keeps its stored name until
    // one of the two boxes is edited.
    for (int i : {4, 13})
        connect(line(i), &QLineEdit::textEdited, this, [this, i] { AccBox_KeyUp(i); });

    enableKeyPreview();
    // Loading comes last, when all boxes exist and virtual calls reach this class's overrides.
    Form_Load();
}

// Runs on textEdited, which Qt does not emit for setText, so showing a stored row leaves its name
// alone.
void ModifyBanks::AccBox_KeyUp(int index)
{
    if (index != 4 && index != 13)
        return;
    AccCodeTxt->setText(composeBankAccountName(line(13)->text(), line(4)->text()));
}

Check ModifyBanks::checkAccount(const DetailAccountInput &in) const
{
    return checkSaveBank(in);
}

void ModifyBanks::writeAccount(db::Connection &conn, const DetailAccountInput &in)
{
    saveBank(conn, in);
}

} // namespace kevra::accounts
