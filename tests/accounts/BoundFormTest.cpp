// The bound-form helper that every master-data dialog uses, on rows held in memory.
#include "common/ui/BoundForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using kevra::db::Recordset;
using kevra::ui::BoundForm;

namespace {
// Plays the part of a database table. load() builds a fresh recordset from the present rows, so a
// change to rows reaches the form only when it reads again.
struct Rows {
    std::vector<Recordset::Row> rows{{1, "Alpha", 0, 10}, {2, "Beta", 1, 20}, {3, "Gamma", 0, 30}};
    Recordset load() const { return Recordset({"ID", "Name", "Flag", "Kind"}, rows); }
};

struct Form {
    // The combo entries and the bindings have to exist before requery() shows the first row. The
    // loader captures this, so a Form must not be copied or moved.
    explicit Form(bool lockOnChange)
    {
        kind.addItem("ten", 10);
        kind.addItem("twenty", 20);
        form.setLoader([this] { return source.load(); });
        form.setKeyColumn("ID");
        form.bindList(&list, "Name");
        form.bindText(&name, "Name");
        form.bindCheck(&flag, "Flag");
        form.bindComboData(&kind, "Kind");
        form.setLockedWhileEditing({&add});
        form.setLockOnFirstChange(lockOnChange);
        form.requery();
    }
    // The bound form is declared last, so it is destroyed first, while the widgets and rows it
    // refers to still exist.
    Rows source;
    QListWidget list;
    QLineEdit name;
    QCheckBox flag;
    QComboBox kind;
    QPushButton add;
    BoundForm form;
};
} // namespace

TEST(BoundForm, MovingIsNotAChangeAndTheFirstUserChangeLocks)
{
    Form f(true);
    // The spies are attached after the constructor's requery, so the first load does not count.
    QSignalSpy changed(&f.form, &BoundForm::userChanged);
    QSignalSpy editing(&f.form, &BoundForm::editingChanged);
    EXPECT_EQ(f.name.text(), "Alpha");
    f.list.setCurrentRow(1);
    EXPECT_EQ(f.name.text(), "Beta");
    EXPECT_TRUE(f.flag.isChecked());
    EXPECT_EQ(f.kind.currentData().toInt(), 20);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(f.form.isEditing());

    // A text set inside programChange() does not mark the row as changed, unlike the bare
    // setText() in the next test.
    f.form.programChange([&] { f.name.setText("Set by the program"); });
    EXPECT_FALSE(f.form.isChanged());

    // The click and the key are two changes, but userChanged is emitted only for the first, which
    // also locks the list and the Add button.
    f.flag.click();
    QTest::keyClicks(&f.name, "x");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(f.form.isEditing());
    EXPECT_FALSE(f.list.isEnabled());
    EXPECT_FALSE(f.add.isEnabled());
    ASSERT_EQ(editing.count(), 1);
    EXPECT_TRUE(editing.at(0).at(0).toBool());

    // Cancel re-reads: the stored values come back on the same row.
    f.form.cancel();
    EXPECT_EQ(f.name.text(), "Beta");
    EXPECT_EQ(f.form.key().toInt(), 2);
    EXPECT_TRUE(f.list.isEnabled());
    EXPECT_TRUE(f.add.isEnabled());
    // The second signal reports the end of editing.
    EXPECT_EQ(editing.count(), 2);
}

TEST(BoundForm, WithoutTheLockOnlyAddLocksAndAMoveDropsTheChange)
{
    Form f(false);
    f.list.setCurrentRow(2);
    // Without the lock this marks the row changed but leaves the list usable, and moving away and
    // back shows the stored "Gamma" again.
    f.name.setText("");
    EXPECT_TRUE(f.form.isChanged());
    EXPECT_FALSE(f.form.isEditing());
    EXPECT_TRUE(f.list.isEnabled());
    f.list.setCurrentRow(0);
    f.list.setCurrentRow(2);
    EXPECT_EQ(f.name.text(), "Gamma");

    f.form.addNew();
    EXPECT_TRUE(f.form.isNew());
    EXPECT_TRUE(f.form.isEditing());
    EXPECT_FALSE(f.list.isEnabled());
    EXPECT_EQ(f.name.text(), "");
    EXPECT_EQ(f.kind.currentIndex(), -1);
    // A new row has no key until it is saved.
    EXPECT_TRUE(f.form.key().isNull());
    EXPECT_EQ(f.form.rowCount(), 3); // the new row is not stored
    EXPECT_FALSE(f.form.isEmpty());

    // Cancel after Add shows the first row.
    f.form.cancel();
    // Gamma was current before Add, so cancelling does not return to the earlier row.
    EXPECT_FALSE(f.form.isNew());
    EXPECT_EQ(f.name.text(), "Alpha");

    // After a save the rows are read again and the saved row is current.
    f.form.addNew();
    // Adding to the source stands for the write; saved(4) then reads again and finds the row by
    // its key, at list position 3 counted from 0.
    f.source.rows.push_back({4, "Delta", 0, 10});
    f.form.saved(4);
    EXPECT_EQ(f.list.count(), 4);
    EXPECT_EQ(f.name.text(), "Delta");
    EXPECT_EQ(f.list.currentRow(), 3);
    EXPECT_TRUE(f.list.isEnabled());
}

TEST(BoundForm, EmptySourceHasNoCurrentRow)
{
    Form f(true);
    // The form still shows the old rows until the requery below.
    f.source.rows.clear();
    f.form.requery();
    EXPECT_TRUE(f.form.isEmpty());
    EXPECT_FALSE(f.form.hasCurrent());
    EXPECT_EQ(f.name.text(), "");
    EXPECT_EQ(f.list.count(), 0);
    f.form.requery(7); // a key that is gone
    EXPECT_FALSE(f.form.hasCurrent());
}
