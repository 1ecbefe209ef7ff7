/*
 * Runs the two-frame screen on which the sub types of one main type and their accounts are listed,
 * edited and printed. Two bound forms hold the rows: when the current sub type changes, the
 * account form reloads, and its own change then refreshes the memos and decides which frame is
 * usable. A Save or Delete goes through a check, then the write wrapped by written(), and only
 * after success is the form told to move on. Boxes must be given their rows with addBox before
 * Form_Load, which loads the data and builds the Tab order from those rows.
 */
#include "accounts/DetailAccountsDialog.h"

#include "accounts/AccountFrameKeys.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/CodeScheme.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/PrintChartOfAccounts.h"
#include "common/session/Session.h"
#include "common/ui/AmountBox.h"
#include "common/ui/BoundForm.h"
#include "common/ui/FocusChain.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LockedBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kevra::accounts {

namespace {
QLineEdit *makeBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// A read-only code box: filled by Add, skipped by Tab.
QLineEdit *makeCodeBox(const QString &name, QWidget *parent)
{
    QLineEdit *box = makeBox(name, parent);
    ui::LockBox(box);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

// A box of several lines keeps at most maxLength characters, however they arrive.
void limitLength(QPlainTextEdit *box, int maxLength)
{
    // Setting the shortened text raises textChanged again; that inner call finds the text within
    // the limit and returns, so it does not loop. With a limit of 200 and 210 characters pasted,
    // the last 10 are dropped.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength)
            return;
        QTextCursor cursor = box->textCursor();
        // setPlainText puts the cursor back at the start, so its place is kept beforehand and
        // capped at the new end: 210 becomes 200, while 50 stays 50.
        const int pos = std::min(cursor.position(), maxLength);
        box->setPlainText(text.left(maxLength));
        cursor = box->textCursor();
        cursor.setPosition(pos);
        box->setTextCursor(cursor);
    });
}

bool isMemo(int index)
{
    // Boxes 1 and 14 stand for columns 5 and 18 and may hold several lines. showMemos lists the
    // same two indexes itself, so a change here must be made there too, or memo() would give it a
    // null pointer.
    return index == 1 || index == 14;
}

// The detail boxes follow the columns Contact (4) to Remarks (18) of the account row.
AccountRecord::Column columnOfBox(int index)
{
    // Adding the index to Contact works only while the boxes' columns stay consecutive in the
    // record: box 0 is column 4, box 12 is column 16.
    return AccountRecord::Column(AccountRecord::Contact + index);
}
} // namespace

DetailAccountsDialog::DetailAccountsDialog(Session &session, const DetailKind &kind, const Captions &captions,
                                           QWidget *parent)
    : MasterDialog(session, parent), m_kind(kind), m_sub(new ui::BoundForm(this)), m_acc(new ui::BoundForm(this))
{
    setWindowTitle(captions.title);
    buildSubTypeFrame(captions);
    buildAccountFrame(captions);

    auto *frames = new QHBoxLayout;
    frames->addWidget(L2Frame, 1);
    frames->addWidget(L3Frame, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(captions.heading));
    layout->addLayout(frames, 1);
    layout->addWidget(SCFrame);
    // Comes last because the forms bind to list and box pointers that the two build methods
    // create.
    bindSources();
}

void DetailAccountsDialog::buildSubTypeFrame(const Captions &captions)
{
    L2Frame = new QGroupBox(captions.subTypeFrame, this);
    L2Frame->setObjectName(QStringLiteral("L2Frame"));
    L2List = new QListWidget(L2Frame);
    L2List->setObjectName(QStringLiteral("L2List"));
    // A sub type as long as it is named is cut in its list, not scrolled to sideways.
    ui::keepCuttingLongNames(L2List);
    SubCode = makeCodeBox(QStringLiteral("SubCode"), L2Frame);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), L2Frame);
    SubCatCodeTxt->setMaxLength(255);
    ui::SelectAllOnFocus(SubCatCodeTxt);
    AddBttn2 = makeButton(QStringLiteral("AddBttn2"), QStringLiteral("Add"), L2Frame);
    SaveBttn2 = makeButton(QStringLiteral("SaveBttn2"), QStringLiteral("Save"), L2Frame);
    CancelBttn2 = makeButton(QStringLiteral("CancelBttn2"), QStringLiteral("Cancel"), L2Frame);
    DelBttn2 = makeButton(QStringLiteral("DelBttn2"), QStringLiteral("Delete"), L2Frame);
    PrintBttn[1] = makeButton(QStringLiteral("PrintBttn1"), QStringLiteral("Chart"), L2Frame);

    // The buttons stand in two rows: in one they would make the sub types take the room the
    // account's boxes need.
    auto *g = new QGridLayout(L2Frame);
    g->addWidget(L2List, 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Sub Type Code"), L2Frame), 1, 0);
    g->addWidget(SubCode, 1, 1, 1, 2);
    g->addWidget(new QLabel(captions.subTypeName, L2Frame), 2, 0);
    g->addWidget(SubCatCodeTxt, 2, 1, 1, 2);
    int place = 0;
    for (QPushButton *b : {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[1]}) {
        // Five buttons in threes: places 0 to 2 fill row 3, places 3 and 4 put Delete at row 4,
        // column 0 and Chart at row 4, column 1.
        g->addWidget(b, 3 + place / 3, place % 3);
        ++place;
    }

    connect(AddBttn2, &QPushButton::clicked, this, &DetailAccountsDialog::AddBttn2_Click);
    connect(SaveBttn2, &QPushButton::clicked, this, &DetailAccountsDialog::SaveBttn2_Click);
    connect(CancelBttn2, &QPushButton::clicked, this, &DetailAccountsDialog::CancelBttn2_Click);
    connect(DelBttn2, &QPushButton::clicked, this, &DetailAccountsDialog::DelBttn2_Click);
    connect(PrintBttn[1], &QPushButton::clicked, this, [this] { PrintBttn_Click(1); });
}

void DetailAccountsDialog::buildAccountFrame(const Captions &captions)
{
    L3Frame = new QGroupBox(captions.accountFrame, this);
    L3Frame->setObjectName(QStringLiteral("L3Frame"));
    L3List = new QListWidget(L3Frame);
    L3List->setObjectName(QStringLiteral("L3List"));
    AccCode = makeCodeBox(QStringLiteral("AccCode"), L3Frame);
    AccCodeTxt = makeBox(QStringLiteral("AccCodeTxt"), L3Frame);
    ui::SelectAllOnFocus(AccCodeTxt);
    // Every box is created, hidden, whether or not the screen shows it. readAccount reads these
    // boxes back, apart from 12, so a column without a visible row still carries its stored value
    // through a save.
    for (int i = 0; i < int(AccBox.size()); ++i) {
        const QString name = QStringLiteral("AccBox%1").arg(i);
        if (isMemo(i)) {
            auto *box = new QPlainTextEdit(L3Frame);
            box->setObjectName(name);
            // Without this, Tab would be typed into the memo as a character instead of moving to
            // the next field.
            box->setTabChangesFocus(true);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setMaximumHeight(60);
            box->hide();
            AccBox[i] = box;
        } else {
            QLineEdit *box = makeBox(name, L3Frame);
            ui::SelectAllOnFocus(box);
            box->hide();
            AccBox[i] = box;
        }
    }
    AccDefault = new QCheckBox(L3Frame);
    AccDefault->setObjectName(QStringLiteral("AccDefault"));
    AccDefault->hide();
    AddBttn3 = makeButton(QStringLiteral("AddBttn3"), QStringLiteral("Add"), L3Frame);
    SaveBttn3 = makeButton(QStringLiteral("SaveBttn3"), QStringLiteral("Save"), L3Frame);
    CancelBttn3 = makeButton(QStringLiteral("CancelBttn3"), QStringLiteral("Cancel"), L3Frame);
    DelBttn3 = makeButton(QStringLiteral("DelBttn3"), QStringLiteral("Delete"), L3Frame);
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("Find"), L3Frame);
    PrintBttn[2] = makeButton(QStringLiteral("PrintBttn2"), QStringLiteral("Chart"), L3Frame);
    SCFrame = makeKeysHint(captions.hint);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));

    m_fields = new QFormLayout;
    m_fields->addRow(QStringLiteral("Account Code"), AccCode);
    m_fields->addRow(QStringLiteral("Account Name"), AccCodeTxt);
    auto *top = new QHBoxLayout;
    top->addWidget(L3List, 1);
    top->addLayout(m_fields, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, FindBttn, PrintBttn[2]})
        buttons->addWidget(b);
    auto *v = new QVBoxLayout(L3Frame);
    v->addLayout(top, 1);
    v->addLayout(buttons);

    connect(AddBttn3, &QPushButton::clicked, this, &DetailAccountsDialog::AddBttn3_Click);
    connect(SaveBttn3, &QPushButton::clicked, this, &DetailAccountsDialog::SaveBttn3_Click);
    connect(CancelBttn3, &QPushButton::clicked, this, &DetailAccountsDialog::CancelBttn3_Click);
    connect(DelBttn3, &QPushButton::clicked, this, &DetailAccountsDialog::DelBttn3_Click);
    connect(FindBttn, &QPushButton::clicked, this, &DetailAccountsDialog::FindBttn_Click);
    connect(PrintBttn[2], &QPushButton::clicked, this, [this] { PrintBttn_Click(2); });
}

void DetailAccountsDialog::bindSources()
{
    db::Connection &conn = session().Kevraconn;
    const int mainType = m_kind.mainType;
    // `conn` is itself a reference, so the loader goes on using the session's connection after
    // this function has returned; the session therefore has to outlive the form. The main type is
    // copied.
    m_sub->setLoader([&conn, mainType] {
        return conn.query(QStringLiteral("SELECT * FROM AccLevel2 WHERE TypeID = ? ORDER BY Level2ID"), {mainType});
    });
    m_sub->setKeyColumn(QStringLiteral("Level2ID"));
    m_sub->bindList(L2List, QStringLiteral("L2AccName"));
    m_sub->bindText(SubCode, QStringLiteral("Level2ID"));
    m_sub->bindText(SubCatCodeTxt, QStringLiteral("L2AccName"));
    m_sub->setLockedWhileEditing({AddBttn2, DelBttn2});

    m_acc->setLoader([this, &conn] {
        // While a sub type is being added it has no stored code and so no accounts.
        const QVariant level2Id = m_sub->key();
        return conn.query(QStringLiteral("SELECT * FROM AccLevel3 WHERE Level2ID = ? ORDER BY AccCode"),
                          {level2Id.isNull() ? QVariant(0) : level2Id});
    });
    m_acc->setKeyColumn(QStringLiteral("AccCode"));
    m_acc->bindList(L3List, QStringLiteral("AccName"));
    m_acc->bindText(AccCode, QStringLiteral("AccCode"));
    m_acc->bindText(AccCodeTxt, QStringLiteral("AccName"));
    // The credit limit (12) is shown by the screen that has a box for it, in its own form.
    for (int i = 0; i < int(AccBox.size()); ++i)
        if (!isMemo(i) && i != 12)
            m_acc->bindText(line(i), AccountRecord::columns()[columnOfBox(i)]);
    m_acc->bindCheck(AccDefault, QStringLiteral("Default"));
    m_acc->setLockedWhileEditing({AddBttn3, DelBttn3, FindBttn});

    connect(m_sub, &ui::BoundForm::currentChanged, m_acc, qOverload<>(&ui::BoundForm::requery));
    connect(m_acc, &ui::BoundForm::currentChanged, this, [this] {
        keepRoomForNames();
        showMemos();
        accountShown();
        enableFrames();
    });
}

void DetailAccountsDialog::keepRoomForNames()
{
    // The accounts are what the screen is for: their list keeps room for the names it holds,
    // however many boxes the fields beside it hold.
    ui::keepRoomForNames(L3List);
}

QLineEdit *DetailAccountsDialog::line(int index) const
{
    // Gives null for a memo box, just as memo() gives null for a single-line one. boxText and
    // addBox tell the two kinds apart by this.
    return qobject_cast<QLineEdit *>(AccBox[index]);
}

QPlainTextEdit *DetailAccountsDialog::memo(int index) const
{
    return qobject_cast<QPlainTextEdit *>(AccBox[index]);
}

QString DetailAccountsDialog::boxText(int index) const
{
    if (QPlainTextEdit *m = memo(index))
        return m->toPlainText();
    return line(index)->text();
}

void DetailAccountsDialog::addBox(const QString &label, int index, int maxLength)
{
    if (QPlainTextEdit *m = memo(index)) {
        // A QPlainTextEdit has no maximum length of its own, so the limit is enforced by
        // limitLength; a single-line box uses the built-in one. A maxLength of 0 sets no limit in
        // either case.
        if (maxLength > 0)
            limitLength(m, maxLength);
    } else if (maxLength > 0) {
        line(index)->setMaxLength(maxLength);
    }
    // Each box keeps room for a name as long as real ones run, so the window opens wide enough to
    // read an account's details rather than a few characters of each.
    if (QLineEdit *box = line(index))
        ui::keepWideEnoughFor(box, ui::TypicalName);
    AccBox[index]->show();
    // Rows are appended, so the order of the addBox calls is the order on the screen and, through
    // Form_Load, the Tab order.
    m_fields->addRow(label, AccBox[index]);
}

void DetailAccountsDialog::showMemos()
{
    for (int i : {1, 14}) {
        const QVariant v = m_acc->value(AccountRecord::columns()[columnOfBox(i)]);
        memo(i)->setPlainText(v.isNull() ? QString() : v.toString());
    }
}

void DetailAccountsDialog::Form_Load()
{
    closeChartScreen();
    m_sub->requery();
    enableFrames();
    // Each frame's list, its fields in the rows the screen laid out, then its buttons.
    QList<ui::FocusStop> chain{L2List, SubCode, SubCatCodeTxt, AddBttn2, SaveBttn2, CancelBttn2, DelBttn2,
                               PrintBttn[1], L3List};
    // The rows are walked rather than named, so boxes added with addBox take their place between
    // the account list and the buttons.
    for (int row = 0; row < m_fields->rowCount(); ++row) {
        if (QLayoutItem *field = m_fields->itemAt(row, QFormLayout::FieldRole); field && field->widget())
            chain.append(field->widget());
    }
    chain.append({AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, FindBttn, PrintBttn[2]});
    ui::SetFocusChain(chain);
    L2List->setFocus();
}

void DetailAccountsDialog::closeChartScreen()
{
    // This screen takes the chart screen's place, so closing it returns to the main window.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *chart = qobject_cast<ModifyAccounts *>(w); chart && chart->isVisible())
            chart->reject();
}

bool DetailAccountsDialog::AddingSubType() const { return m_sub->isNew(); }
bool DetailAccountsDialog::AddingAccount() const { return m_acc->isNew(); }

void DetailAccountsDialog::enableFrames()
{
    const bool subAdding = m_sub->isNew(), accAdding = m_acc->isNew();
    // While an account is being added, its sub type must not change: readAccount takes the
    // account's Level2ID from SubCode at the time of Save.
    L2Frame->setEnabled(!accAdding);
    // An account needs a stored sub type to belong to, so this frame stays locked with an empty
    // sub type list and while a new sub type is unsaved.
    L3Frame->setEnabled(m_sub->rowCount() > 0 && !subAdding);
    SCFrame->setVisible(L3Frame->isEnabled());
}

bool DetailAccountsDialog::written(const QString &title, const std::function<void()> &write)
{
    // Only database errors are turned into a message; another kind of exception passes on to the
    // caller. On false the click handlers stop before saved() or requery(), leaving the form as it
    // was so the user can try again.
    try {
        write();
    } catch (const db::DbError &e) {
        reportFailure(title, e.message());
        return false;
    }
    return true;
}

// ---- sub types

void DetailAccountsDialog::AddBttn2_Click()
{
    // The code is worked out first, from the stored rows. When the main type has no code left it
    // is empty, yet the new row is still opened; the refusal comes at Save.
    const QString code = NextSubTypeCode(session().Kevraconn, QString::number(m_kind.mainType));
    m_sub->addNew();
    m_sub->programChange([&] { SubCode->setText(code); });
    SubCatCodeTxt->setFocus();
}

void DetailAccountsDialog::SaveBttn2_Click()
{
    const DetailSubTypeInput in{m_sub->isNew(), m_sub->rowCount() > 0, SubCode->text(), SubCatCodeTxt->text()};
    if (Check refusal = checkSaveDetailSubType(m_kind, in)) {
        refuse(*refusal);
        return;
    }
    if (!written(kCannotSave, [&] { saveDetailSubType(session().Kevraconn, m_kind, in); }))
        return;
    m_sub->saved(in.code.toLongLong());
    L2List->setFocus();
}

void DetailAccountsDialog::CancelBttn2_Click()
{
    if (m_sub->isEmpty())
        return;
    m_sub->cancel();
    L2List->setFocus();
}

void DetailAccountsDialog::DelBttn2_Click()
{
    const qint64 level2Id = m_sub->key().toLongLong();
    // hasCurrent() is passed as hasRows: without a current row the check refuses at once, so
    // whatever the missing key converted to is not used in its query.
    if (Check refusal = checkDeleteDetailSubType(session().Kevraconn, m_kind, m_sub->hasCurrent(), level2Id)) {
        refuse(*refusal);
        return;
    }
    // Asked only after the check has passed, so the user does not confirm a deletion that would
    // then be refused.
    if (!confirm(QStringLiteral("Are you sure, you want to delete this selected sub account type?"),
                 kDeleteConfirmation))
        return;
    if (!written(kCannotDelete, [&] { deleteDetailSubType(session().Kevraconn, level2Id); }))
        return;
    m_sub->requery();
}

// ---- accounts

AccountRecord DetailAccountsDialog::readAccount() const
{
    // Starts from the stored row so that columns without a box here keep their values; with no
    // current row it starts from a blank record. The boxes are then laid over it.
    AccountRecord r = m_acc->hasCurrent() ? AccountRecord::fromCurrent(m_acc->rows()) : AccountRecord::blank();
    r[AccountRecord::AccCode] = AccCode->text();
    r[AccountRecord::AccName] = AccCodeTxt->text();
    r[AccountRecord::Level1ID] = m_kind.mainType;
    r[AccountRecord::Level2ID] = SubCode->text();
    // Box 12 is left out because this form does not bind it: its text need not be the stored
    // limit, and copying it would overwrite the column. The record keeps the value it started
    // with.
    for (int i = 0; i < int(AccBox.size()); ++i)
        if (i != 12)
            r[columnOfBox(i)] = boxText(i);
    r[AccountRecord::Default] = AccDefault->isChecked() ? 1 : 0;
    return r;
}

void DetailAccountsDialog::AddBttn3_Click()
{
    // The sub type's code is the prefix of the new account's code: under 12001 an account gets
    // those five digits and three more, such as 12001007.
    const QString code = NextAccountCode(session().Kevraconn, SubCode->text());
    m_acc->addNew();
    m_acc->programChange([&] { AccCode->setText(code); });
    firstAccountField()->setFocus();
}

void DetailAccountsDialog::SaveBttn3_Click()
{
    const DetailAccountInput in{m_acc->isNew(), m_acc->rowCount() > 0, readAccount()};
    if (Check refusal = checkAccount(in)) {
        refuse(*refusal);
        return;
    }
    if (!written(kCannotSave, [&] { writeAccount(session().Kevraconn, in); }))
        return;
    m_acc->saved(AccCode->text().toLongLong());
    AddBttn3->setFocus();
}

void DetailAccountsDialog::CancelBttn3_Click()
{
    if (m_acc->isEmpty())
        return;
    m_acc->cancel();
    L3List->setFocus();
}

void DetailAccountsDialog::DelBttn3_Click()
{
    // Key, name and flag are read up front, so the check, the question and the deletion all
    // concern the same account even though the question waits for the user.
    const qint64 code = m_acc->key().toLongLong();
    const QString name = m_acc->value(QStringLiteral("AccName")).toString();
    const bool builtIn = m_acc->value(QStringLiteral("Default")).toLongLong() != 0;
    if (Check refusal =
            checkDeleteDetailAccount(session().Kevraconn, m_kind, m_acc->hasCurrent(), code, builtIn, name)) {
        refuse(*refusal);
        return;
    }
    if (!confirm(confirmDeleteDetailAccount(m_kind, name), kDeleteConfirmation))
        return;
    if (!written(kCannotDelete, [&] { deleteDetailAccount(session().Kevraconn, code); }))
        return;
    m_acc->requery();
}

// ---- search, print, keys, closing

void DetailAccountsDialog::FindBttn_Click()
{
    session().CAType = m_kind.mainType;
    ChartofAccounts search(session(), this);
    search.setCaller(this);
    search.exec();
}

void DetailAccountsDialog::positionOnAccount(qint64, qint64 level2Id, qint64 accCode)
{
    // Sub type first: selecting it makes the account form load that sub type's accounts, and only
    // then can accCode be found among them. The unnamed first parameter is ignored, since this
    // screen has a single main type.
    m_sub->requery(level2Id);
    // A sub type removed since the search was opened: stay on the first one.
    if (m_sub->key().toLongLong() != level2Id)
        return;
    m_acc->moveToKey(accCode);
}

void DetailAccountsDialog::PrintBttn_Click(int index)
{
    // Button 2 prints for the shown sub type, while button 1 passes 0 in place of a sub type. An
    // empty SubCode also converts to 0 and ends the method below for button 2.
    const qint64 level2Id = index == 2 ? SubCode->text().toLongLong() : 0;
    // The account frame's chart needs a stored sub type; it is locked while none is shown.
    if (index == 2 && level2Id == 0)
        return;
    PrintChartOfAccounts(session(), this, m_kind.mainType, level2Id);
}

bool DetailAccountsDialog::previewKey(QKeyEvent *event)
{
    return accountFrameKey(event, L3Frame, AddBttn3,
                           {[this] { AddBttn3_Click(); }, [this] { SaveBttn3_Click(); }, [this] { CancelBttn3_Click(); }, [this] { return holdsUnsavedWork(); }});
}

// In Qt, accept() and reject() both end in done(), so the reload is requested whichever way the
// screen is closed.
void DetailAccountsDialog::done(int result)
{
    // Nothing pending is written on the way out: the rows are read afresh at the next opening.
    session().RequestAccountListReload();
    MasterDialog::done(result);
}

} // namespace kevra::accounts
