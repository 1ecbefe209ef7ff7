#include "accounts/Employees.h"

#include "common/session/Session.h"
#include "common/ui/BoundForm.h"
#include "common/ui/DateBox.h"
#include "common/ui/FocusChain.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NameList.h"
#include "common/ui/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kevra::accounts {

namespace {
struct TextField {
    int index;
    const char *column;
    const char *label;
};
const TextField kTextFields[] = {
    {0, "EmpName", "Name"},     {1, "FatherName", "Father Name"}, {2, "Address", "Address"},
    {3, "Telephone", "Telephone"}, {4, "EMail", "E-Mail"},       {5, "NICNo", "N.I.C. No."},
    {7, "Designation", "Designation"}, {6, "Salary", "Salary"},  {9, "Remarks", "Remarks"},
    {10, "Reference", "Reference"},
};

const QDate kNoDate(1900, 1, 1);

// The width of the department box, in average characters: about that of the boxes beside it.
constexpr int kDepartmentCharacters = 30;

// A date box that can show no date: its minimum stands for none and shows blank, so a date not on
// file is neither shown nor saved as another (the birth date may be unknown; an employee stored
// without a joining or leaving date keeps none).
QDateEdit *makeDate(const QString &name, QWidget *parent)
{
    auto *d = new ui::DateBox(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setMinimumDate(kNoDate);
    d->setSpecialValueText(QStringLiteral(" "));
    return d;
}

// What a date box holds: no date at its minimum.
QDate dateOf(const QDateEdit *box)
{
    return box->date() == box->minimumDate() ? QDate() : box->date();
}
} // namespace

Employees::Employees(Session &session, QWidget *parent)
    : MasterDialog(session, parent), m_form(new ui::BoundForm(this))
{
    setWindowTitle(QStringLiteral("Employees"));
    EmpList = new QListWidget(this);
    EmpList->setObjectName(QStringLiteral("EmpList"));
    // The list of names is what the screen walks through: it keeps room for the names it holds,
    // from the start, so the first employee saved on an empty book does not widen the screen.
    // (Tied to the list alone, so nothing runs once the screen is being taken down.)
    ui::keepRoomForNames(EmpList);
    connect(EmpList->model(), &QAbstractItemModel::rowsInserted, EmpList,
            [list = EmpList] { ui::keepRoomForNames(list); });
    auto *fields = new QFormLayout;
    for (const TextField &f : kTextFields) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("EmpTxt%1").arg(f.index));
        box->setMaxLength(200);
        ui::SelectAllOnFocus(box);
        EmpTxt[f.index] = box;
    }
    EmpDeptt = new QComboBox(this);
    EmpDeptt->setObjectName(QStringLiteral("EmpDeptt"));
    EmpDeptt->setEditable(true);
    EmpDeptt->setInsertPolicy(QComboBox::NoInsert);
    // The departments typed before are offered again, and one can be as long as a user types:
    // the box keeps its width, so the dialog neither opens wider than the desktop nor widens
    // under the mouse once a longer one is saved and offered.
    ui::KeepNamesToWidth(EmpDeptt, kDepartmentCharacters);
    DoB = makeDate(QStringLiteral("DoB"), this);
    DoB->installEventFilter(this);
    JDt = makeDate(QStringLiteral("JDt"), this);
    LDt = makeDate(QStringLiteral("LDt"), this);
    StatusOpt = new QCheckBox(QStringLiteral("Job Left"), this);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    EmpID = new QLineEdit(this);
    EmpID->setObjectName(QStringLiteral("EmpID"));
    EmpID->hide();
    AddBttn = makeButton(QStringLiteral("AddBttn"), QStringLiteral("Add"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    DelBttn = makeButton(QStringLiteral("DelBttn"), QStringLiteral("Delete"), this);

    for (int i : {0, 1, 2, 3, 4})
        fields->addRow(QString::fromLatin1(kTextFields[i].label), EmpTxt[kTextFields[i].index]);
    fields->addRow(QStringLiteral("Date of Birth"), DoB);
    fields->addRow(QStringLiteral("N.I.C. No."), EmpTxt[5]);
    fields->addRow(QStringLiteral("Department"), EmpDeptt);
    fields->addRow(QStringLiteral("Designation"), EmpTxt[7]);
    fields->addRow(QStringLiteral("Salary"), EmpTxt[6]);
    fields->addRow(QStringLiteral("Joining Date"), JDt);
    fields->addRow(StatusOpt);
    fields->addRow(QStringLiteral("Leaving Date"), LDt);
    fields->addRow(QStringLiteral("Remarks"), EmpTxt[9]);
    fields->addRow(QStringLiteral("Reference"), EmpTxt[10]);

    auto *g = new QGridLayout(this);
    g->addWidget(makeHeading(QStringLiteral("EMPLOYEES")), 0, 0, 1, 5);
    g->addWidget(EmpList, 1, 0, 1, 1);
    g->addLayout(fields, 1, 1, 1, 4);
    int col = 1;
    for (QPushButton *b : {AddBttn, SaveBttn, CancelBttn, DelBttn})
        g->addWidget(b, 2, col++);

    db::Connection &conn = session.Kevraconn;
    m_form->setLoader([&conn] { return conn.query(QStringLiteral("SELECT * FROM Employees ORDER BY EmpName")); });
    m_form->setKeyColumn(QStringLiteral("EmpID"));
    m_form->bindList(EmpList, QStringLiteral("EmpName"));
    for (const TextField &f : kTextFields)
        m_form->bindText(EmpTxt[f.index], QString::fromLatin1(f.column));
    m_form->bindComboText(EmpDeptt, QStringLiteral("Department"));
    m_form->bindDate(DoB, QStringLiteral("DateofBirth"));
    m_form->bindDate(JDt, QStringLiteral("DateJoin"));
    // Typing on an empty list starts a new employee without Add: it gets Add's dates too.
    connect(m_form, &ui::BoundForm::userChanged, this, [this] {
        if (m_form->isNew() && JDt->date() == JDt->minimumDate())
            showNewEmployeeDefaults();
    });
    m_form->bindDate(LDt, QStringLiteral("DateLeft"));
    m_form->bindCheck(StatusOpt, QStringLiteral("Status"));
    m_form->bindText(EmpID, QStringLiteral("EmpID"));
    m_form->setLockedWhileEditing({AddBttn, DelBttn});
    m_form->setLockOnFirstChange(true);

    connect(StatusOpt, &QCheckBox::toggled, this, &Employees::StatusOpt_Click);
    connect(AddBttn, &QPushButton::clicked, this, &Employees::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &Employees::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Employees::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &Employees::DelBttn_Click);
    EmpDeptt->installEventFilter(this);
    if (EmpDeptt->lineEdit())
        EmpDeptt->lineEdit()->installEventFilter(this);
    // The list, the fields as the form shows them, then the buttons.
    ui::SetFocusChain({EmpList, EmpTxt[0], EmpTxt[1], EmpTxt[2], EmpTxt[3], EmpTxt[4], DoB, EmpTxt[5], EmpDeptt,
                       EmpTxt[7], EmpTxt[6], JDt, StatusOpt, LDt, EmpTxt[9], EmpTxt[10], AddBttn, SaveBttn, CancelBttn,
                       DelBttn});
    Form_Load();
}

void Employees::Form_Load()
{
    EmpDeptt_GotFocus();
    m_form->requery();
    StatusOpt_Click();
}

bool Employees::eventFilter(QObject *watched, QEvent *event)
{
    // Delete empties the birth date.
    if (watched == DoB && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        DoB->setDate(DoB->minimumDate());
        return true;
    }
    if (event->type() == QEvent::FocusIn && (watched == EmpDeptt || watched == EmpDeptt->lineEdit()))
        EmpDeptt_GotFocus();
    return MasterDialog::eventFilter(watched, event);
}

void Employees::EmpDeptt_GotFocus()
{
    // Departments saved meanwhile are offered; the text shown stays as it is.
    m_form->programChange([this] {
        const QString text = EmpDeptt->currentText();
        EmpDeptt->clear();
        EmpDeptt->addItems(departments(session().Kevraconn));
        EmpDeptt->setEditText(text);
    });
}

void Employees::StatusOpt_Click()
{
    LDt->setEnabled(StatusOpt->isChecked());
}

EmployeeInput Employees::input() const
{
    EmployeeInput in;
    in.empId = m_form->isNew() ? QVariant() : m_form->key();
    in.name = EmpTxt[0]->text();
    in.fatherName = EmpTxt[1]->text();
    in.address = EmpTxt[2]->text();
    in.telephone = EmpTxt[3]->text();
    in.email = EmpTxt[4]->text();
    in.dateOfBirth = dateOf(DoB);
    in.nicNo = EmpTxt[5]->text();
    in.department = EmpDeptt->currentText();
    // A stored employee without a department keeps none, not an empty one.
    in.departmentNull =
        in.department.isEmpty() && !m_form->isNew() && m_form->value(QStringLiteral("Department")).isNull();
    in.designation = EmpTxt[7]->text();
    in.salary = EmpTxt[6]->text();
    in.dateJoined = dateOf(JDt);
    in.dateLeft = dateOf(LDt);
    in.remarks = EmpTxt[9]->text();
    in.reference = EmpTxt[10]->text();
    in.hasLeft = StatusOpt->isChecked();
    return in;
}

void Employees::AddBttn_Click()
{
    m_form->addNew();
    showNewEmployeeDefaults();
}

void Employees::showNewEmployeeDefaults()
{
    m_form->programChange([this] {
        const QDate today = ui::Today();
        DoB->setDate(DoB->minimumDate()); // until the user gives one
        JDt->setDate(today);
        LDt->setDate(today);
        StatusOpt->setChecked(false);
    });
}

void Employees::SaveBttn_Click()
{
    // Nothing shown and nothing added or typed: there is no row to write.
    if (!m_form->isNew() && !m_form->hasCurrent())
        return;
    const EmployeeInput in = input();
    saveRow(checkSaveEmployee(in), [&] { m_form->saved(saveEmployee(session().Kevraconn, in)); });
}

void Employees::CancelBttn_Click()
{
    m_form->requery();
}

void Employees::DelBttn_Click()
{
    // With nobody on file there is no employee to delete.
    if (!m_form->hasCurrent())
        return;
    db::Connection &conn = session().Kevraconn;
    const qint64 id = m_form->key().toLongLong();
    if (deleteRow(checkDeleteEmployee(conn, m_form->rowCount(), id), confirmDeleteEmployee(),
                  [&] { deleteEmployee(conn, id); }))
        m_form->requery();
}

} // namespace kevra::accounts
