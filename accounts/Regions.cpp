/*
 * Runs two bound forms side by side, where the second loads its rows by the current key of the
 * first. A change of the current main region reloads the sub regions and then sets which frames
 * are usable. The Save and Delete handlers pass the outcome of a rule check, together with a
 * lambda that does the write, to the saveRow and deleteRow helpers, and they refocus or reload
 * only when these return true. Both levels are built by buildFrame, and both cancel through
 * cancelLevel.
 */
#include "accounts/Regions.h"

#include "accounts/RegionRules.h"
#include "common/session/Session.h"
#include "common/ui/BoundForm.h"
#include "common/ui/GridColumns.h"
#include "common/ui/InputFilters.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::accounts {

Regions::Regions(Session &session, QWidget *parent)
    : MasterDialog(session, parent), m_r1(new ui::BoundForm(this)), m_r2(new ui::BoundForm(this))
{
    setWindowTitle(QStringLiteral("Regions"));
    QPushButton *b1[4], *b2[4];
    L1Frame = buildFrame("L1Frame", "Main Region", L1List, CatCodeTxt, "CatCodeTxt", 255, CatCode, "CatCode", b1, "");
    L2Frame = buildFrame("L2Frame", "Sub Region", L2List, SubCatCodeTxt, "SubCatCodeTxt", 100, SubCatCode,
                         "SubCatCode", b2, "2");
    // The array order is the one in buildFrame's captions: Add, Save, Cancel, Delete.
    AddBttn = b1[0], SaveBttn = b1[1], CancelBttn = b1[2], DelBttn = b1[3];
    AddBttn2 = b2[0], SaveBttn2 = b2[1], CancelBttn2 = b2[2], DelBttn2 = b2[3];

    auto *frames = new QHBoxLayout;
    frames->addWidget(L1Frame);
    frames->addWidget(L2Frame);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(QStringLiteral("REGIONS")));
    layout->addLayout(frames, 1);

    db::Connection &conn = session.Kevraconn;
    // The loader runs again at each requery and holds the session's connection by reference, so
    // the session must outlive the dialog.
    m_r1->setLoader([&conn] {
        return conn.query(QStringLiteral("SELECT * FROM Regions1 WHERE Region1ID > 1 ORDER BY Region1Name"));
    });
    m_r1->setKeyColumn(QStringLiteral("Region1ID"));
    m_r1->bindList(L1List, QStringLiteral("Region1Name"));
    m_r1->bindText(CatCodeTxt, QStringLiteral("Region1Name"));
    m_r1->bindText(CatCode, QStringLiteral("Region1ID"));
    m_r1->setLockedWhileEditing({AddBttn, DelBttn});

    m_r2->setLoader([this, &conn] {
        // Read when the loader runs, not when it is set, so each reload uses the region that is
        // current then. A Null key is replaced by 0, which lies below the keys the main list
        // reads, as those start above 1.
        const QVariant region = m_r1->key();
        return conn.query(QStringLiteral("SELECT * FROM Regions2 WHERE Region1ID = ? ORDER BY Region2Name"),
                          {region.isNull() ? QVariant(0) : region});
    });
    m_r2->setKeyColumn(QStringLiteral("Region2ID"));
    m_r2->bindList(L2List, QStringLiteral("Region2Name"));
    m_r2->bindText(SubCatCodeTxt, QStringLiteral("Region2Name"));
    m_r2->bindText(SubCatCode, QStringLiteral("Region2ID"));
    m_r2->setLockedWhileEditing({AddBttn2, DelBttn2});

    // The sub-region list follows the main region.
    connect(m_r1, &ui::BoundForm::currentChanged, m_r2, qOverload<>(&ui::BoundForm::requery));
    // Connected after the requery above, and Qt calls slots in the order of connection, so the sub
    // regions are already reloaded when the frames are enabled or disabled.
    connect(m_r1, &ui::BoundForm::currentChanged, this, &Regions::enableFrames);
    connect(m_r2, &ui::BoundForm::currentChanged, this, &Regions::enableFrames);

    connect(AddBttn, &QPushButton::clicked, this, &Regions::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &Regions::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Regions::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &Regions::DelBttn_Click);
    connect(AddBttn2, &QPushButton::clicked, this, &Regions::AddBttn2_Click);
    connect(SaveBttn2, &QPushButton::clicked, this, &Regions::SaveBttn2_Click);
    connect(CancelBttn2, &QPushButton::clicked, this, &Regions::CancelBttn2_Click);
    connect(DelBttn2, &QPushButton::clicked, this, &Regions::DelBttn2_Click);
    // Must stay last: the loaders, bindings and connections have to be in place before the first
    // load.
    Form_Load();
}

// Builds one level and hands its widgets back through the reference parameters, so the caller's
// members are set by the call itself. The suffix keeps the button names of the two levels apart:
// "2" turns AddBttn into AddBttn2.
QGroupBox *Regions::buildFrame(const QString &name, const QString &caption, QListWidget *&list, QLineEdit *&nameBox,
                               const QString &nameBoxName, int maxLength, QLineEdit *&keyBox,
                               const QString &keyBoxName, QPushButton *(&buttons)[4], const QString &suffix)
{
    auto *frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    list = new QListWidget(frame);
    // Depends on the exact frame name: anything other than L1Frame gives the list the name L2List.
    list->setObjectName(name == "L1Frame" ? "L1List" : "L2List");
    // A long region is cut in its list and read whole in its tooltip, never scrolled to sideways.
    ui::keepCuttingLongNames(list);
    nameBox = new QLineEdit(frame);
    nameBox->setObjectName(nameBoxName);
    nameBox->setMaxLength(maxLength);
    ui::SelectAllOnFocus(nameBox);
    keyBox = new QLineEdit(frame);
    keyBox->setObjectName(keyBoxName);
    keyBox->setReadOnly(true);
    keyBox->hide();
    const char *captions[] = {"Add", "Save", "Cancel", "Delete"};
    const char *names[] = {"AddBttn", "SaveBttn", "CancelBttn", "DelBttn"};
    auto *g = new QGridLayout(frame);
    g->addWidget(list, 0, 0, 1, 4);
    g->addWidget(nameBox, 1, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        buttons[i] = makeButton(QString::fromLatin1(names[i]) + suffix, QString::fromLatin1(captions[i]), frame);
        g->addWidget(buttons[i], 2, i);
    }
    return frame;
}

void Regions::Form_Load()
{
    // Loads the main regions only; the sub regions follow through currentChanged.
    m_r1->requery();
}

bool Regions::AddingRegion() const { return m_r1->isNew(); }

void Regions::enableFrames()
{
    // Keeps the main region from being switched while a new sub region waits to be saved under it.
    L1Frame->setEnabled(!m_r2->isNew());
    // A sub region needs a stored main region as its parent, so the right frame is closed when the
    // main list is empty and also while a main region is being added and has no key yet.
    L2Frame->setEnabled(m_r1->rowCount() > 0 && !m_r1->isNew());
}

void Regions::AddBttn_Click()
{
    m_r1->addNew();
    CatCodeTxt->setFocus();
}

void Regions::SaveBttn_Click()
{
    // Copied once before the check, so the values checked are the values written.
    const RegionInput in{m_r1->isNew(), m_r1->rowCount() > 0, m_r1->key(), CatCodeTxt->text()};
    if (saveRow(checkSaveRegion(in), [&] { m_r1->saved(saveRegion(session().Kevraconn, in)); }))
        L1List->setFocus();
}

void Regions::CancelBttn_Click()
{
    cancelLevel(m_r1, L1List);
}

void Regions::DelBttn_Click()
{
    db::Connection &conn = session().Kevraconn;
    // Without a current row the Null key becomes 0; checkDeleteRegion refuses on hasCurrent before
    // it uses that number.
    const qint64 id = m_r1->key().toLongLong();
    if (deleteRow(checkDeleteRegion(conn, m_r1->hasCurrent(), id), confirmDeleteRegion(),
                  [&] { deleteRegion(conn, id); }))
        m_r1->requery();
}

void Regions::AddBttn2_Click()
{
    m_r2->addNew();
    SubCatCodeTxt->setFocus();
}

void Regions::SaveBttn2_Click()
{
    const RegionInput in{m_r2->isNew(), m_r2->rowCount() > 0, m_r2->key(), SubCatCodeTxt->text()};
    // The main region's key matters for a new sub region only, as a rename leaves Region1ID alone.
    // It is read inside the lambda, when the write takes place.
    if (saveRow(checkSaveSubRegion(in),
                [&] { m_r2->saved(saveSubRegion(session().Kevraconn, in, m_r1->key().toLongLong())); }))
        L2List->setFocus();
}

void Regions::CancelBttn2_Click()
{
    cancelLevel(m_r2, L2List);
}

void Regions::DelBttn2_Click()
{
    db::Connection &conn = session().Kevraconn;
    const qint64 id = m_r2->key().toLongLong();
    // Taken from the form's Region2Name column and not from the name box, and used in both the
    // refusal and the question.
    const QString name = m_r2->value(QStringLiteral("Region2Name")).toString();
    if (deleteRow(checkDeleteSubRegion(conn, m_r2->hasCurrent(), id, name), confirmDeleteSubRegion(name),
                  [&] { deleteSubRegion(conn, id); }))
        m_r2->requery();
}

void Regions::cancelLevel(ui::BoundForm *level, QListWidget *list)
{
    // With no row at all there is nothing to cancel.
    if (level->isEmpty())
        return;
    level->cancel();
    list->setFocus();
}

} // namespace kevra::accounts
