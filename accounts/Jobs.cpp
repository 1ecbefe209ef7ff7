/*
 * Runs the dialog that lists the jobs and edits one at a time. A BoundForm loads the rows and
 * keeps the current one; the table model gets the same rows, so a row number means the same job in
 * both. Choosing a grid row moves the form, whose currentChanged then fills the boxes it does not
 * bind and sets the grid's row. Save gathers the screen into a JobInput, checks it, writes it and
 * hands the key back to the form. While m_showing is set, changes come from the program and are
 * not taken for the user's.
 */
#include "accounts/Jobs.h"

#include "accounts/JobCardRpt.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/BoundForm.h"
#include "common/ui/DateBox.h"
#include "common/ui/FocusChain.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LockedBox.h"
#include "common/ui/Platform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace kevra::accounts {

namespace {

// One column of the job list: the constructor reads its widths, headerData its title, and data its
// field name, format and alignment.
struct ListColumn {
    const char *title;
    const char *column;
    const char *format;
    bool right;
    // The width the column starts from: a typical value's (text columns: a share of the room).
    int pixels;
    QString typical;
    bool text;
};

// An entry's position here is the model's column number and its place on the screen.
const ListColumn kListColumns[] = {
    {"  Job No.", "JobNo", "", true, 60, QStringLiteral("99999999"), false},
    {" Job Date", "JobDate", "dd-MM-yyyy", false, 80, ui::TypicalDate, false},
    {"Description", "JobDesc", "", false, 200, QString(), true},
    {"Customer", "CustomerName", "", false, 0, ui::TypicalName, true},
    {"   Value of Job", "ValueofWork", "#,##0.00;(#,##0.00)", true, 0, ui::TypicalAmount, false},
    {"Completion Date", "CompletionDate", "dd-MM-yyyy", false, 80, ui::TypicalDate, false},
    {"     Status", "Status", "", false, 0, QStringLiteral("Completed"), false},
    {"Remarks", "Remarks", "", false, 150, QString(), true},
};
// Position of the Status entry above, counted from 0. It must follow when entries are reordered or
// one is put in before it, or data() would turn the wrong column into the word.
constexpr int kStatusColumn = 6;
constexpr int kTextLimit = 250;

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

QLineEdit *makeBox(const QString &name, int maxLength, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    ui::SelectAllOnFocus(box);
    return box;
}

// A multi-line box holds at most `limit` characters, as its single-line neighbours do.
QPlainTextEdit *makeMultiLine(const QString &name, int limit, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    // Tab moves on to the next control instead of entering a tab character, so the focus chain set
    // in the constructor also works from here.
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit] {
        // Only what the user types or pastes is held to the limit: a longer stored text is
        // shown whole, so saving the job unchanged does not cut it.
        const QString text = box->toPlainText();
        if (text.size() <= limit || !box->hasFocus())
            return;
        // setPlainText puts the cursor back at the start, so its place is noted first and set
        // again afterwards. With a limit of 250, a paste that makes 260 characters and leaves the
        // cursor at 255 keeps the first 250 and puts the cursor at 250; a cursor at 40 stays at
        // 40.
        QTextCursor cursor = box->textCursor();
        const int position = qMin(cursor.position(), limit);
        // This raises textChanged again from inside the handler; the text is then within the
        // limit, so the inner call returns at once.
        box->setPlainText(text.left(limit));
        cursor = box->textCursor();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
    });
    return box;
}

} // namespace

// The reset makes the view drop its current row and selection, as old row numbers may now stand
// for other jobs; syncGridRow sets them again when the form shows its job.
void JobListModel::setRows(const db::Recordset &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// The list is flat: a valid parent is a cell, which has no rows below it, hence 0. columnCount
// answers likewise.
int JobListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.recordCount();
}

int JobListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::size(kListColumns));
}

QVariant JobListModel::data(const QModelIndex &index, int role) const
{
    // Past this check the column lies within kListColumns and the row within the recordset.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ListColumn &c = kListColumns[index.column()];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (c.right ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole)
        return {};
    const QVariant value = m_rows.valueAt(index.row(), QString::fromLatin1(c.column));
    // Null and 0 give an empty cell, any other number the word: a stored 1 shows as "Completed".
    if (index.column() == kStatusColumn)
        return !value.isNull() && value.toLongLong() != 0 ? QStringLiteral("Completed") : QString();
    return text::Format(value, QString::fromLatin1(c.format));
}

// The section is tested before it indexes the array; row headers and other roles are left to the
// base class.
QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnCount())
        return QString::fromLatin1(kListColumns[section].title);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// The order matters: the boxes exist before they are laid out, bound and connected, and Form_Load
// comes last because it fills the person box and runs the loader.
Jobs::Jobs(Session &session, QWidget *parent)
    : MasterDialog(session, parent), m_form(new ui::BoundForm(this))
{
    setWindowTitle(QStringLiteral("Job Card"));
    AddBttn = makeButton(QStringLiteral("AddBttn"), QStringLiteral("Add"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    JobCard = makeButton(QStringLiteral("JobCard"), QStringLiteral("Job Card"), this);

    JobRst = new JobListModel(this);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(JobRst);
    ui::ChooseWholeRows(Grid);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    Grid->setWordWrap(false);
    Grid->setMinimumHeight(160);
    // Numbers, dates, the value and the status whole; the description, the customer and the
    // remarks share what is left.
    std::vector<int> textColumns;
    for (int c = 0; c < int(std::size(kListColumns)); ++c) {
        ui::sizeColumn(Grid, c, kListColumns[c].pixels, kListColumns[c].typical);
        if (kListColumns[c].text)
            textColumns.push_back(c);
    }
    ui::shareRoomLeft(Grid, textColumns);

    DocNo = makeBox(QStringLiteral("DocNo"), 8, this);
    TrDate = new ui::DateBox(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // The date box keeps its value within this range, both ends included.
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    Desc = makeMultiLine(QStringLiteral("Desc"), kTextLimit, this);
    OrderNo = makeBox(QStringLiteral("OrderNo"), kTextLimit, this);
    DelDate = makeBox(QStringLiteral("DelDate"), kTextLimit, this);
    EstCost = makeBox(QStringLiteral("EstCost"), kTextLimit, this);
    EstCost->setAlignment(Qt::AlignRight);
    JobValue = makeBox(QStringLiteral("JobValue"), kTextLimit, this);
    JobValue->setAlignment(Qt::AlignRight);
    // Kept as typed, separators and all; but an amount has two decimals.
    for (QLineEdit *box : {EstCost, JobValue})
        ui::FilterThirdDecimalKey(box);
    EmpList = new QComboBox(this);
    EmpList->setObjectName(QStringLiteral("EmpList"));
    EmpList->setEditable(true);
    // Typed text must not become an entry of the list: input() matches it against the employees
    // instead.
    EmpList->setInsertPolicy(QComboBox::NoInsert);
    CompDate = makeBox(QStringLiteral("CompDate"), kTextLimit, this);
    CompleteOpt = new QCheckBox(QStringLiteral("Job Completed "), this);
    CompleteOpt->setObjectName(QStringLiteral("CompleteOpt"));
    DelRef = makeBox(QStringLiteral("DelRef"), kTextLimit, this);
    Remarks = makeMultiLine(QStringLiteral("Remarks"), kTextLimit, this);
    // The binding below puts the key here as text, and JobID_Change reads it to tell whether a
    // stored job is shown.
    JobID = new QLineEdit(this);
    JobID->setObjectName(QStringLiteral("JobID"));
    JobID->hide();

    auto *customer = new QGroupBox(QStringLiteral("Customer"), this);
    PartyCodeTxt = new QLineEdit(customer);
    PartyCodeTxt->setObjectName(QStringLiteral("PartyCodeTxt"));
    PartyCodeTxt->setMaxLength(8);
    PartyNameTxt = makeBox(QStringLiteral("PartyNameTxt"), kTextLimit, customer);
    ui::LockBox(PartyNameTxt);
    PartyAddress = makeMultiLine(QStringLiteral("PartyAddress"), kTextLimit, customer);
    PartyTel = makeBox(QStringLiteral("PartyTel"), 100, customer);
    PartyContact = makeBox(QStringLiteral("PartyContact"), 100, customer);
    auto *cg = new QGridLayout(customer);
    int row = 0;
    for (auto [caption, box] : {std::pair<const char *, QWidget *>{"Code", PartyCodeTxt}, {"Name", PartyNameTxt},
                                {"Address", PartyAddress}, {"Telephone", PartyTel}, {"Contact", PartyContact}}) {
        cg->addWidget(new QLabel(QString::fromLatin1(caption), customer), row, 0);
        cg->addWidget(box, row++, 1);
    }
    // After five boxes row is 5, the first empty row; it takes the spare height, so the boxes stay
    // together at the top.
    cg->setRowStretch(row, 1);

    auto *fields = new QGridLayout;
    row = 0;
    for (auto [caption, box] : {std::pair<const char *, QWidget *>{"Job No", DocNo}, {"Date", TrDate},
                                {"Job Description", Desc}, {"Order No. && Date", OrderNo},
                                {"Exp. Delivery Date", DelDate}, {"Estimated Cost", EstCost},
                                {"Value of Job", JobValue}, {"Job Incharge", EmpList},
                                {"Completion Date", CompDate}, {"", CompleteOpt},
                                {"Delivery Ref. && Dt", DelRef}, {"Remarks", Remarks}}) {
        // "&&" is how the captions are stored: a label shows it as one ampersand.
        auto *label = new QLabel(QString::fromLatin1(caption).replace(QStringLiteral("&&"), QStringLiteral("&")), this);
        fields->addWidget(label, row, 0);
        fields->addWidget(box, row++, 1);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(makeHeading(QStringLiteral("JOBS")), 1);
    for (QPushButton *b : {AddBttn, SaveBttn, CancelBttn, JobCard})
        top->addWidget(b);
    auto *below = new QHBoxLayout;
    below->addLayout(fields, 3);
    below->addWidget(customer, 2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(Grid, 1);
    v->addLayout(below);
    // The list's texts share what its figures leave: as wide as the smallest desktop allows, and
    // never narrower than every column at its least.
    resize(std::max(ui::widthToShowColumns(Grid) + 24, 1300), 680);

    Picker = new ui::AccountPicker(session, this);
    Picker->attachCodeBox(PartyCodeTxt, PartyNameTxt, ui::AccountScope::Customers);
    Picker->IListTimer().setInterval(200);
    // A changed code replaces all four details with the account's. A code that is no number, or
    // that no account bears, empties them, since customerCopy then returns empty texts.
    connect(Picker, &ui::AccountPicker::codeChanged, this,
            [this, &session] { fillCustomer(customerCopy(session.AccListRst, PartyCodeTxt->text())); });

    db::Connection &conn = session.Kevraconn;
    // One read serves both the list and the form. Different rows or a different order in either
    // would make a click in the list open another job.
    m_form->setLoader([this, &conn] {
        db::Recordset rows = jobList(conn);
        JobRst->setRows(rows);
        return rows;
    });
    m_form->setKeyColumn(QStringLiteral("JobID"));
    // Description, remarks, person in charge and the customer's boxes are not bound:
    // showCurrentJob and JobID_Change fill them and input() reads them. Another unbound box needs
    // a place in both directions, or it would keep the text of the job shown before.
    m_form->bindText(DocNo, QStringLiteral("JobNo"));
    m_form->bindDate(TrDate, QStringLiteral("JobDate"));
    m_form->bindText(OrderNo, QStringLiteral("OrderRefDate"));
    m_form->bindText(DelDate, QStringLiteral("ExpDeliveryDate"));
    m_form->bindText(EstCost, QStringLiteral("EstimatedCost"));
    m_form->bindText(JobValue, QStringLiteral("ValueofWork"));
    m_form->bindText(CompDate, QStringLiteral("CompletionDate"));
    m_form->bindCheck(CompleteOpt, QStringLiteral("Status"));
    m_form->bindText(DelRef, QStringLiteral("DeliveryRefDate"));
    m_form->bindText(JobID, QStringLiteral("JobID"));
    m_form->setLockedWhileEditing({AddBttn, Grid});
    connect(m_form, &ui::BoundForm::currentChanged, this, &Jobs::showCurrentJob);
    connect(m_form, &ui::BoundForm::editingChanged, this, &Jobs::updateJobCard);

    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // syncGridRow raises this signal too; the flag keeps the form from being moved
                // while it is still showing a job.
                if (!m_showing && current.isValid() && current.row() != m_form->currentRow())
                    m_form->moveTo(current.row());
            });
    // Both signals are needed: typing changes the text alone, while choosing another entry of the
    // same name changes the index but not the text.
    const auto inchargeTouched = [this] {
        if (!m_showing)
            m_inchargeTouched = true;
    };
    connect(EmpList, &QComboBox::editTextChanged, this, inchargeTouched);
    connect(EmpList, &QComboBox::currentIndexChanged, this, inchargeTouched);
    connect(AddBttn, &QPushButton::clicked, this, &Jobs::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &Jobs::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Jobs::CancelBttn_Click);
    connect(JobCard, &QPushButton::clicked, this, &Jobs::JobCard_Click);
    // The list of jobs, the job's fields down the form, its customer, the remarks, then the
    // buttons that stand above them all.
    ui::SetFocusChain({Grid, DocNo, TrDate, Desc, OrderNo, DelDate, EstCost, JobValue, EmpList, CompDate, CompleteOpt,
                       DelRef, PartyCodeTxt, PartyNameTxt, PartyAddress, PartyTel, PartyContact, Remarks, AddBttn,
                       SaveBttn, CancelBttn, JobCard});
    Form_Load();
}

// The employees are read before the jobs; showing a stored job then fills the box again, with that
// job's own person included.
void Jobs::Form_Load()
{
    fillEmployees(0);
    m_form->requery();
}

// Filling changes the box's current entry, as the first entry added to an empty box becomes
// current. The callers that show a job therefore set m_showing beforehand and choose the entry
// afterwards. m_employees keeps the same entries for matching typed names in input().
void Jobs::fillEmployees(qint64 storedInchargeId)
{
    m_employees = inchargeChoices(session().Kevraconn, storedInchargeId);
    EmpList->clear();
    for (const InchargeEntry &e : m_employees)
        EmpList->addItem(e.name, e.id);
}

// Sets all four boxes, so an empty copy clears them, as for a new job.
void Jobs::fillCustomer(const CustomerCopy &copy)
{
    PartyNameTxt->setText(copy.name);
    PartyAddress->setPlainText(copy.address);
    PartyTel->setText(copy.telephone);
    PartyContact->setText(copy.contact);
}

// Every showing of a job, a re-read of the same one included, so that Cancel also drops
// changes of the boxes that are not bound.
void Jobs::showCurrentJob()
{
    // Stays set until the grid row is in place: otherwise filling the person box would count as
    // the user's choice and the grid's row change would be answered like a click.
    m_showing = true;
    Desc->setPlainText(textOf(m_form->value(QStringLiteral("JobDesc"))));
    Remarks->setPlainText(textOf(m_form->value(QStringLiteral("Remarks"))));
    if (m_form->isNew()) {
        // With 0 stored and the box left alone, input() returns 0, no person in charge.
        m_storedIncharge = 0;
        fillEmployees(0);
        // Filling has made the first employee current; without this a new job would show a person
        // nobody chose.
        EmpList->setCurrentIndex(-1);
        EmpList->setEditText(QString());
        PartyCodeTxt->clear();
        fillCustomer({});
    } else {
        JobID_Change();
    }
    m_inchargeTouched = false;
    syncGridRow();
    updateJobCard();
    m_showing = false;
}

// Fills the person and customer boxes from the form's current row, without m_showing having to be
// set by the caller. When the key box holds no whole number it changes nothing.
void Jobs::JobID_Change()
{
    bool isKey = false;
    JobID->text().toLongLong(&isKey);
    if (!isKey)
        return;
    // The earlier value is restored at the end instead of false, because showCurrentJob calls this
    // midway and its syncGridRow must still run under the flag.
    const bool wasShowing = m_showing;
    m_showing = true;
    // A null person becomes 0, the value that stands for none.
    m_storedIncharge = m_form->value(QStringLiteral("InchargeID")).toLongLong();
    fillEmployees(m_storedIncharge);
    // The result is -1 when the stored id is not among the entries. The box is then blanked, but
    // m_storedIncharge keeps the id, so saving with the box untouched writes it back.
    const int entry = EmpList->findData(m_storedIncharge);
    EmpList->setCurrentIndex(entry);
    if (entry < 0)
        EmpList->setEditText(QString());
    // The code's look-up fills the details from the account; the job's own copies replace them.
    PartyCodeTxt->setText(textOf(m_form->value(QStringLiteral("CustomerCode"))));
    fillCustomer({textOf(m_form->value(QStringLiteral("CustomerName"))),
                  textOf(m_form->value(QStringLiteral("Address"))),
                  textOf(m_form->value(QStringLiteral("Telephone"))),
                  textOf(m_form->value(QStringLiteral("Contact")))});
    m_inchargeTouched = false;
    m_showing = wasShowing;
}

// A negative row means the form has no current row. Current cell and selection are separate in Qt,
// so both have to be cleared.
void Jobs::syncGridRow()
{
    const int row = m_form->currentRow();
    if (row < 0) {
        Grid->selectionModel()->clearCurrentIndex();
        Grid->clearSelection();
        return;
    }
    Grid->selectionModel()->setCurrentIndex(JobRst->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The card prints the job as stored, so it is offered only with a current job and no edit under
// way.
void Jobs::updateJobCard()
{
    JobCard->setEnabled(!m_form->isEditing() && m_form->hasCurrent());
}

// Reads the bound and the unbound boxes alike, without changing them. A null jobId makes saveJob
// add a row.
JobInput Jobs::input() const
{
    JobInput in;
    in.jobId = m_form->isNew() ? QVariant() : m_form->key();
    in.jobNo = DocNo->text();
    in.jobDate = TrDate->date();
    in.description = Desc->toPlainText();
    in.orderRefDate = OrderNo->text();
    in.expDeliveryDate = DelDate->text();
    in.customerCode = PartyCodeTxt->text();
    in.customerName = PartyNameTxt->text();
    in.address = PartyAddress->toPlainText();
    in.telephone = PartyTel->text();
    in.contact = PartyContact->text();
    in.estimatedCost = EstCost->text();
    in.valueOfWork = JobValue->text();
    // An untouched box gives the stored id, whatever it shows. Otherwise a chosen entry counts
    // while the text still equals its name: if ids 4 and 9 share a name and the second is chosen,
    // 9 is taken, where a search by name would give 4, the first. Text typed over an entry is
    // looked up by name, which gives 0 for an empty box and nothing when no entry matches.
    const QString incharge = EmpList->currentText();
    const int entry = EmpList->currentIndex();
    if (!m_inchargeTouched)
        in.inchargeId = m_storedIncharge;
    else if (entry >= 0 && EmpList->itemText(entry) == incharge)
        in.inchargeId = EmpList->itemData(entry).toLongLong(); // the very entry chosen
    else
        in.inchargeId = inchargeOf(m_employees, incharge);
    in.completionDate = CompDate->text();
    in.completed = CompleteOpt->isChecked();
    in.deliveryRefDate = DelRef->text();
    in.remarks = Remarks->toPlainText();
    return in;
}

// addNew comes first, so that today's date goes into the new job and not into the one shown
// before.
void Jobs::AddBttn_Click()
{
    m_form->addNew();
    m_form->programChange([this] { TrDate->setDate(ui::Today()); });
    DocNo->setFocus();
}

void Jobs::SaveBttn_Click()
{
    // Read once, so the values checked are the values written.
    const JobInput in = input();
    if (Check refusal = checkSaveJob(in)) {
        refuse(*refusal);
        return;
    }
    // With no jobs stored and Add not pressed there is neither a new job nor a current one. The
    // field checks run earlier, so a failing field is reported first.
    if (!m_form->isNew() && !m_form->hasCurrent()) {
        refuse(noJobToSave());
        return;
    }
    qint64 key = 0;
    // saveJob returns the key that the form needs next, so the write is made here and not through
    // saveRow, which returns only true or false. After a database error the form is not told of a
    // save, and the typed values stay on the screen.
    try {
        key = saveJob(session().Kevraconn, in);
    } catch (const db::DbError &e) {
        reportFailure(kCannotSave, e.message());
        return;
    }
    m_form->saved(key);
}

// Nothing is undone box by box: the jobs are read again, and showing the current one refills the
// unbound boxes too.
void Jobs::CancelBttn_Click()
{
    m_form->requery();
}

// Add is disabled during editing, so its state tells whether an edit is under way; the test also
// holds when the slot is called without the button.
void Jobs::JobCard_Click()
{
    if (!AddBttn->isEnabled() || !m_form->hasCurrent())
        return;
    PrintJobCard(session(), m_form->key().toLongLong(), this);
}

// The form returns to the stored rows before the base class handles the closing.
void Jobs::closeEvent(QCloseEvent *event)
{
    m_form->requery();
    MasterDialog::closeEvent(event);
}

} // namespace kevra::accounts
