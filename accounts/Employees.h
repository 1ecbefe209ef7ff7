// Employees: the employees dialog. A list of all employees by name (those who left included)
// and the fields of the one shown. The user's first change to any field, like Add, locks the
// list, Add and Delete until Save or Cancel; showing another employee is not a change. On an
// empty list, what is typed without Add is a new employee, as after Add. "Job
// Left" keeps the employee on file but off the document screens' lists; the leaving date can
// be edited only while it is ticked. The dialog checks no rights: the Maintain menu checks
// right 43 first.
#pragma once

#include "accounts/EmployeeRules.h"
#include "accounts/MasterDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kevra::ui { class BoundForm; }

namespace kevra::accounts {

class Employees : public MasterDialog {
    Q_OBJECT
public:
    explicit Employees(Session &session, QWidget *parent = nullptr);

    QListWidget *EmpList;
    // Index 0 name, 1 father name, 2 address, 3 telephone, 4 e-mail, 5 N.I.C. No., 6 salary,
    // 7 designation, 9 remarks, 10 reference; there is no box 8.
    std::array<QLineEdit *, 11> EmpTxt{};
    QComboBox *EmpDeptt;
    QDateEdit *DoB, *JDt, *LDt;
    QCheckBox *StatusOpt;
    QLineEdit *EmpID; // hidden: the key of the employee shown
    QPushButton *AddBttn, *SaveBttn, *CancelBttn, *DelBttn;

    EmployeeInput input() const;

public slots:
    void Form_Load();
    void EmpDeptt_GotFocus();
    void StatusOpt_Click();
    void AddBttn_Click();
    void showNewEmployeeDefaults();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ui::BoundForm *m_form;
};

} // namespace kevra::accounts
