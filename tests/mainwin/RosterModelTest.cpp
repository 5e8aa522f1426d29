#include "mainwin/RosterModel.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RosterModel, IsAConsistentTableModel)
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<RosterRow> rows(3);
    rows[1].cells[RosterRow::Name] = u"山田　太郎"_s;
    model.setRows(std::move(rows));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(1, 1).data().toString(), u"山田　太郎"_s);
    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
