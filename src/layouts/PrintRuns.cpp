#include "layouts/PrintRuns.h"

#include "layouts/LabelLayout.h"
#include "layouts/ListLayout.h"
#include "layouts/PostcardLayout.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"

using namespace Qt::StringLiterals;

void printAllRecords(Target& printer, PrintContext& context, const std::function<void()>& eachCard)
{
    const int records = int(context.rows.size());
    if (isPostcard(context.panel.type)) {
        for (int row = 1; row <= records; ++row) {
            context.panel.runWord.clear();
            context.values.currentrow = row;
            eachCard();
            print3(printer, 1, context);
            printer.endJob();
        }
        eachCard();
        return;
    }
    context.panel.runWord = u"all"_s;
    if (context.panel.type == PrintType::Labels) {
        context.values.currentrow = 1;
        const int perSheet = labelsPerSheet(context.values);
        const int places = records + std::max(0, context.values.labelStart - 1);
        for (int sheet = 0; sheet < (places + perSheet - 1) / perSheet; ++sheet) {
            print2(printer, 1, context);
            printer.endJob();
        }
        return;
    }
    print9(printer, 1, context);
    printer.endJob();
}

void printOneRecord(Target& printer, PrintContext& context)
{
    if (isPostcard(context.panel.type)) {
        print3(printer, 1, context);
    } else if (context.panel.type == PrintType::Labels) {
        context.panel.runWord = u"single"_s;
        context.values.currentrow = 1;
        print2(printer, 1, context);
    } else {
        context.panel.runWord = u"single"_s;
        print9(printer, 1, context);
    }
    printer.endJob();
}
