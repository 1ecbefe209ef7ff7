// PrintLedgers: the modal dialog "Print Accounts Ledgers" that prints, in one report
// (AccLedgerMulti), the ledgers of all accounts, of one main or sub type, or of a range of codes,
// for the whole year or a period, optionally each on a new page.
//
// Each opening first rewrites the stored running balances of the year's postings (Timer1, 200 ms
// after the dialog opens; the selection controls show once it has finished), so the print reads
// current stored balances: the dialog is modal, nothing else can change postings meanwhile.
#pragma once

#include "ledgers/PrintLedgersQuery.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kevra {
class DeferredStepTimer;
class Session;
namespace ui {
class AccountPicker;
}
} // namespace kevra

namespace kevra::ledgers {

class PrintLedgers : public QDialog {
    Q_OBJECT
public:
    explicit PrintLedgers(Session &session, QWidget *parent = nullptr);
    ~PrintLedgers() override;

    // The request the current selection makes, or the refusal (text, title) of its checks.
    struct Check {
        QString text, title;
        QWidget *focus = nullptr;
    };
    std::optional<Check> checkSelection() const;
    MultiLedgerRequest request() const;

    QLabel *WaitLbl = nullptr;
    QLabel *WaitLbl2 = nullptr;
    QWidget *LFrame = nullptr;
    QPushButton *PrintBttn = nullptr;
    QRadioButton *LedgerOpt[3] = {nullptr, nullptr, nullptr};
    QComboBox *MainList = nullptr;
    QCheckBox *SubTypeOpt = nullptr;
    QComboBox *SubList = nullptr;
    QLineEdit *CodeFrom = nullptr;
    QLineEdit *CodeTo = nullptr;
    QLineEdit *AccFrom = nullptr;
    QLineEdit *AccTo = nullptr;
    QCheckBox *PeriodOpt = nullptr;
    QDateEdit *LedgerDt[2] = {nullptr, nullptr};
    QCheckBox *NewPageOpt = nullptr;
    DeferredStepTimer *Timer1 = nullptr;
    ui::AccountPicker *Picker = nullptr;
    // Set when the rewrite failed: the stored balances are not current, so printing is refused.
    bool rewriteFailed = false;

public slots:
    void Timer1_Timer();
    void LedgerOpt_Click(int index);
    void SubTypeOpt_Click();
    void MainList_Change();
    void PeriodOpt_Click();
    void PrintBttn_Click();

private:
    void buildControls();
    void Form_Load();
    Session &session;
};

} // namespace kevra::ledgers
