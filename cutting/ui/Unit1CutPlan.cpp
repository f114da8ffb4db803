// The main window's way into the Cut Plan window.
#include "app/ui/Unit1.h"
#include "common/ui/Prompts.h"
#include "cutting/ui/frmCutPlan.h"

namespace quillet::ui {

void TForm1::CutPlan1Click()
{
    if (!CutPlanWindow) {
        CutPlanWindow = new TfrmCutPlan(this);
        CutPlanWindow->printPages = [this](const QString& pdfName,
                                           const std::function<bool(QPainter&, QPrinter&)>& draw) {
            PrintPages(pdfName, draw);
        };
    }
    CutPlanWindow->Open(Totals.ItemRecords(), CurrentPrices());
    Prompts::Exec(CutPlanWindow);
}

}  // namespace quillet::ui
