#pragma once

// The plan's bars drawn to scale, the same on the screen and on paper: the window's view and the printout share the
// layout, so that what a user checked on the screen is what goes to the saw.

#include "cutting/CutPlan.h"

#include <QColor>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QPalette;
class QPrinter;

namespace quillet::ui {

// The colours a plan is drawn in: the palette's on the screen (light on dark in a dark palette), black on white on
// paper. Every text stands out against what it is written on, whatever the palette.
struct CutPlanColours {
    QColor text;       // the labels outside the bars, outlines and the hatching of scrap
    QColor paper;      // behind everything, and behind a label below a bar
    QColor bar;        // the stock between its pieces: trims and kerfs
    QColor piece;      // a piece's box
    QColor pieceText;  // a length written on its piece
    QColor kept;       // a remainder kept as an offcut
    QColor keptText;   // its length written on it

    static CutPlanColours Of(const QPalette& palette);
    static CutPlanColours Paper();
};

// One pattern's bar laid out at a scale. Every piece is labelled with its length: on the piece where the text fits,
// otherwise on a line under the bar with a tick up to its piece; neighbouring pieces of one length that are too
// narrow share one label, "4 x 120". Labels under the bar take as many lines as they need not to overlap.
class CutBarLayout {
public:
    // The bar spans `width` pixels for `longest`, the longest stock length of the plan, so that every bar of a plan
    // is drawn to one scale.
    CutBarLayout(const CutPlan& plan, const CutPattern& pattern, CutLength longest, int width,
                 const QFontMetrics& metrics);

    int Height() const;
    int BarHeight() const { return barHeight_; }
    // The lengths as written, on the bar or under it, in the order of the pieces, with their boxes (from the bar's
    // top left).
    struct PlacedLabel {
        QString text;
        QRect box;
        bool onPiece = false;
    };
    std::vector<PlacedLabel> Labels() const;
    void Draw(QPainter& painter, QPoint at, const CutPlanColours& colours) const;

private:
    struct Label {
        QString text;
        QRect box;         // from the bar's top left
        int tick = -1;     // under the bar: the x of its piece (or of the middle of its run of pieces)
        int spanLeft = 0;  // under the bar: the pieces it names
        int spanRight = 0;
    };

    int pad_ = 0;
    int barHeight_ = 0;
    int lineHeight_ = 0;
    int labelLines_ = 0;
    QRect bar_;
    std::vector<QRect> pieces_;
    QRect remainder_;
    bool kept_ = false;
    QString remainderText_;  // written on the remainder when it fits there
    std::vector<Label> labels_;
};

// The longest stock length among the plan's patterns: the length its bars are drawn to scale against.
CutLength LongestBar(const CutPlan& plan);

// The label beside a pattern's bar: "2 x 6000 mm", "1 x 2500 mm offcut".
QString PatternCaption(const CutPlan& plan, const CutPattern& pattern);

// Prints the plan on pages of `printer`: the group and its bound, then every pattern's line with its bar drawn to
// scale under it, then the weights and the totals; a pattern never splits across pages. False when the printer
// refuses a page.
bool PrintCutPlan(QPainter& painter, QPrinter& printer, const CutPlan& plan);

}  // namespace quillet::ui
