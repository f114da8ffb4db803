#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QListWidget;
class QPushButton;

namespace quillet::ui {

// The shape picker: a thumbnail of every shape with its name, two to a row.
class TfrmShape : public QDialog {
    Q_OBJECT

public:
    explicit TfrmShape(QWidget* parent = nullptr);

    void FormCreate();
    void btOKClick();
    void MViewDblClick();
    void MViewImageSelect() {}

    QListWidget* MView = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawThumbnails();
    bool thumbnailsDrawn_ = false;
    QString typed_;  // the name typed so far to find a shape
    QElapsedTimer lastKey_;
};

}  // namespace quillet::ui
