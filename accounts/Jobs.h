// Jobs: the jobs dialog ("Job Card"). A list of every job by job number, completed ones
// included, and the fields of the job shown: number and date, description, order and delivery
// references, the customer (code through the customer picker; name, address, telephone and
// contact copied from the account when the code is entered, then kept as stored), costs, person
// in charge, completion and remarks. Add starts a new job and, until Save or Cancel, disables
// Add, the list and Job Card; Cancel and closing drop unsaved work; choosing another job drops
// the pending edits of the one shown. Job Card prints the job as stored. The dialog checks no
// rights: the Maintain menu checks right 44 first.
#pragma once

#include "accounts/JobRules.h"
#include "accounts/MasterDialog.h"

#include <QAbstractTableModel>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace kevra::ui {
class AccountPicker;
class BoundForm;
} // namespace kevra::ui

namespace kevra::accounts {

// The rows of the jobs list (JobRst), one job a row.
class JobListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const db::Recordset &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    db::Recordset m_rows;
};

class Jobs : public MasterDialog {
    Q_OBJECT
public:
    explicit Jobs(Session &session, QWidget *parent = nullptr);

    QTableView *Grid;
    JobListModel *JobRst;
    QLineEdit *DocNo;
    QDateEdit *TrDate;
    QPlainTextEdit *Desc;
    QLineEdit *OrderNo, *DelDate;
    QLineEdit *PartyCodeTxt, *PartyNameTxt;
    QPlainTextEdit *PartyAddress;
    QLineEdit *PartyTel, *PartyContact;
    QLineEdit *EstCost, *JobValue;
    QComboBox *EmpList;
    QLineEdit *CompDate;
    QCheckBox *CompleteOpt;
    QLineEdit *DelRef;
    QPlainTextEdit *Remarks;
    QLineEdit *JobID; // hidden: the key of the job shown
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *JobCard;
    ui::AccountPicker *Picker;

    // The screen's fields as Save reads them.
    JobInput input() const;
    ui::BoundForm &form() const { return *m_form; }

public slots:
    void Form_Load();
    void AddBttn_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void JobCard_Click();
    void JobID_Change();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showCurrentJob();
    void fillEmployees(qint64 storedInchargeId);
    void fillCustomer(const CustomerCopy &copy);
    void syncGridRow();
    void updateJobCard();

    ui::BoundForm *m_form;
    std::vector<InchargeEntry> m_employees;
    // The job's stored person in charge is kept while the user leaves the box alone.
    qint64 m_storedIncharge = 0;
    bool m_inchargeTouched = false;
    bool m_showing = false;
};

} // namespace kevra::accounts
