#include "cutting/ui/CutPlanDrawing.h"

#include "common/ui/QtText.h"
#include "common/ui/WindowLook.h"
#include "cutting/CutLengthText.h"
#include "cutting/CutPlanText.h"

#include <QPainter>
#include <QPalette>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quillet::ui {

namespace {

// The room around a text in its box: a quarter of a line, at least two pixels.
int Pad(const QFontMetrics& metrics)
{
    return std::max(2, metrics.height() / 4);
}

// A text broken into lines no wider than `width`: after the last blank that fits, or inside a word too long for a
// line of its own.
QStringList Wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString rest = text;
    while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
        qsizetype fit = rest.size() - 1;
        while (fit > 1 && metrics.horizontalAdvance(rest.left(fit)) > width)
            --fit;
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fit);
        const qsizetype cut = blank > 0 ? blank : fit;
        lines << rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    lines << rest;
    return lines;
}

}  // namespace

CutPlanColours CutPlanColours::Of(const QPalette& palette)
{
    // A piece is the highlight colour half way to the base: a light blue under dark text in a light palette, a dark
    // one under light text in a dark palette (the palette's own highlighted text on the full highlight can be too
    // faint for a length: white on Fusion's blue). A kept offcut is a quarter of the text colour over the base, a
    // grey that stands out from the background in either; the palette's middle grey can be the background's own.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const auto mix = [&base](const QColor& colour, int percent) {
        const auto channel = [&](int over, int under) { return (over * percent + under * (100 - percent)) / 100; };
        return QColor(channel(colour.red(), base.red()), channel(colour.green(), base.green()),
                      channel(colour.blue(), base.blue()));
    };
    const QColor piece = mix(palette.color(QPalette::Highlight), 50);
    const QColor kept = mix(text, 25);
    return {ReadableOn(text, base),  base, palette.color(QPalette::Dark), piece,
            ReadableOn(text, piece), kept, ReadableOn(text, kept)};
}

CutPlanColours CutPlanColours::Paper()
{
    // Black on white, the stock in greys: as readable from a black-and-white printer as from a colour one.
    return {Qt::black, Qt::white, QColor(0x80, 0x80, 0x80), Qt::white, Qt::black, QColor(0xd0, 0xd0, 0xd0), Qt::black};
}

CutBarLayout::CutBarLayout(const CutPlan& plan, const CutPattern& pattern, CutLength longest, int width,
                           const QFontMetrics& metrics)
{
    const int pad = Pad(metrics);
    pad_ = pad;
    barHeight_ = metrics.height() + 2 * pad;
    lineHeight_ = metrics.height() + pad;
    const double scale = static_cast<double>(std::max(1, width)) / static_cast<double>(std::max<CutLength>(1, longest));
    const auto x = [scale](CutLength at) { return static_cast<int>(std::lround(static_cast<double>(at) * scale)); };
    bar_ = QRect(0, 0, std::max(1, x(pattern.stockLength)), barHeight_);
    CutLength at = plan.trim;
    for (const CutLength cut : pattern.cuts) {
        const int left = x(at);
        pieces_.emplace_back(left, 0, std::max(1, x(at + cut) - left), barHeight_);
        at += cut + plan.kerf;
    }
    if (pattern.remainder > 0) {
        const CutLength end = pattern.stockLength - plan.trim;
        const int left = x(end - pattern.remainder);
        remainder_ = QRect(left, 0, std::max(1, x(end) - left), barHeight_);
        kept_ = pattern.kept;
        const QString text = ToQString(CutDecimal(pattern.remainder, plan.unit));
        if (kept_ && metrics.horizontalAdvance(text) + 2 * pad <= remainder_.width())
            remainderText_ = text;
    }
    // Runs of pieces of one length: each labelled on its box when the text fits all of them, else one label under
    // the run, on the first line under the bar where it overlaps no other label.
    std::vector<int> lineEnds;
    const std::vector<CutLength>& cuts = pattern.cuts;
    for (std::size_t first = 0; first < cuts.size();) {
        std::size_t end = first;
        while (end < cuts.size() && cuts[end] == cuts[first])
            ++end;
        const QString length = ToQString(CutDecimal(cuts[first], plan.unit));
        const int needed = metrics.horizontalAdvance(length) + 2 * pad;
        if (std::all_of(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                        pieces_.begin() + static_cast<std::ptrdiff_t>(end),
                        [needed](const QRect& piece) { return piece.width() >= needed; })) {
            for (std::size_t i = first; i < end; ++i)
                labels_.push_back({length, pieces_[i]});
        } else {
            const QString text =
                end - first > 1 ? QString::number(end - first) + QStringLiteral(" x ") + length : length;
            const int textWidth = metrics.horizontalAdvance(text) + 2 * pad;
            const int spanLeft = pieces_[first].left();
            const int spanRight = pieces_[end - 1].right();
            const int middle = (spanLeft + spanRight) / 2;
            const int left = std::clamp(middle - textWidth / 2, 0, std::max(0, width - textWidth));
            std::size_t line = 0;
            while (line < lineEnds.size() && left < lineEnds[line] + pad)
                ++line;
            if (line == lineEnds.size())
                lineEnds.push_back(INT_MIN / 2);
            lineEnds[line] = left + textWidth;
            const int top = barHeight_ + pad + static_cast<int>(line) * lineHeight_;
            labels_.push_back({text, QRect(left, top, textWidth, metrics.height()), middle, spanLeft, spanRight});
        }
        first = end;
    }
    labelLines_ = static_cast<int>(lineEnds.size());
}

int CutBarLayout::Height() const
{
    return barHeight_ + (labelLines_ > 0 ? pad_ + labelLines_ * lineHeight_ : 0);
}

std::vector<CutBarLayout::PlacedLabel> CutBarLayout::Labels() const
{
    std::vector<PlacedLabel> placed;
    for (const Label& label : labels_)
        placed.push_back({label.text, label.box, label.tick < 0});
    return placed;
}

void CutBarLayout::Draw(QPainter& painter, QPoint at, const CutPlanColours& colours) const
{
    painter.save();
    painter.translate(at);
    const int lineWidth = std::max(1, painter.fontMetrics().lineWidth());
    painter.setPen(QPen(colours.text, lineWidth));
    const auto box = [lineWidth](const QRect& r) { return r.adjusted(0, 0, -lineWidth, -lineWidth); };
    painter.setBrush(colours.bar);
    painter.drawRect(box(bar_));
    painter.setBrush(colours.piece);
    for (const QRect& piece : pieces_)
        painter.drawRect(box(piece));
    if (!remainder_.isNull()) {
        painter.setBrush(kept_ ? QBrush(colours.kept) : QBrush(colours.text, Qt::BDiagPattern));
        painter.drawRect(box(remainder_));
        if (!remainderText_.isEmpty()) {
            painter.setPen(colours.keptText);
            painter.drawText(remainder_, Qt::AlignCenter, remainderText_);
            painter.setPen(QPen(colours.text, lineWidth));
        }
    }
    // The ticks first, so that a tick running down to a lower line passes behind the labels above it.
    for (const Label& label : labels_) {
        if (label.tick < 0)
            continue;
        const int under = barHeight_ + lineWidth;
        painter.drawLine(label.spanLeft, under, label.spanRight, under);
        painter.drawLine(label.tick, under, label.tick, label.box.top());
    }
    for (const Label& label : labels_) {
        if (label.tick < 0) {
            painter.setPen(colours.pieceText);
            painter.drawText(label.box, Qt::AlignCenter, label.text);
            continue;
        }
        painter.fillRect(label.box, colours.paper);
        painter.setPen(colours.text);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

CutLength LongestBar(const CutPlan& plan)
{
    CutLength longest = 0;
    for (const CutPattern& pattern : plan.patterns)
        longest = std::max(longest, pattern.stockLength);
    return longest;
}

QString PatternCaption(const CutPlan& plan, const CutPattern& pattern)
{
    return QString::number(pattern.bars) + QStringLiteral(" x ") +
           ToQString(CutLengthText(pattern.stockLength, plan.unit)) +
           (pattern.offcut ? QStringLiteral(" offcut") : QString());
}

bool PrintCutPlan(QPainter& painter, QPrinter& printer, const CutPlan& plan)
{
    // Without ligatures: the PDF's text then reads "offcut" when it is searched or copied, not a single "ff" glyph.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int width = printer.width();
    const int height = printer.height();
    const int line = metrics.height() + 2;
    const CutPlanColours colours = CutPlanColours::Paper();
    const CutLength longest = LongestBar(plan);
    int y = 0;
    // A new page when `needed` does not fit on what is left of this one; a page is never left empty.
    const auto room = [&](int needed) {
        if (y == 0 || y + needed <= height)
            return true;
        y = 0;
        return printer.newPage();
    };
    const auto write = [&](const QStringList& lines) {
        painter.setPen(colours.text);
        for (const QString& text : lines) {
            painter.drawText(0, y + metrics.ascent(), text);
            y += line;
        }
    };
    const auto paragraph = [&](const std::string& text) {
        const QStringList lines = Wrapped(ToQString(text), metrics, width);
        if (!room(static_cast<int>(lines.size()) * line))
            return false;
        write(lines);
        return true;
    };
    const CutPlanReport report = CutPlanReportParts(plan);
    if (!std::all_of(report.head.begin(), report.head.end(), paragraph))
        return false;
    y += line / 2;
    for (std::size_t i = 0; i < plan.patterns.size(); ++i) {
        const QStringList lines = Wrapped(ToQString(report.patterns[i]), metrics, width);
        const CutBarLayout bar(plan, plan.patterns[i], longest, width, metrics);
        const int gap = line / 2;
        if (!room(static_cast<int>(lines.size()) * line + gap + bar.Height() + line))
            return false;
        write(lines);
        y += gap;
        bar.Draw(painter, QPoint(0, y), colours);
        y += bar.Height() + line;
    }
    return std::all_of(report.tail.begin(), report.tail.end(), paragraph);
}

}  // namespace quillet::ui
