// "Properties of the Worksheet": the modal dialog that changes the settings of the open
// worksheet (title, sorting, answers placement, problem numbering, page numbering) on
// five tab pages. It edits the worksheet's Coleccion live through the settings editors
// and ends with OK (edits kept, ColeccionAceptada true) or Cancel (the drawn Cancel
// button, the close mark, Esc: the whole record put back as it was at opening,
// ColeccionAceptada false). It reads and writes nothing of the per-user settings store.
//
// How the main window uses it (Worksheet > Properties): when the worksheet has pieces
// and problems, set ColeccionAceptada to false, take the undo snapshot, then
//     bool aceptado = wizard::FrmPropCol::Mostrar(this);
// which shows the dialog modally and returns ColeccionAceptada. Accepted: recompose
// with ComponerColeccion(0) (the problems are not produced again) and refresh the
// answers check marks; not accepted: drop the undo snapshot with SetUNDO(""). Either
// way redraw the toolbar.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>

#include <array>

#include "document/worksheet.h"

class QLabel;

namespace wizard {

class EditoresColeccion;

class FrmPropCol : public QDialog {
    Q_OBJECT
public:
    explicit FrmPropCol(QWidget* padre = nullptr, document::Documento& doc = document::Actual());

    // Shows the dialog modally; true when it was closed with OK.
    static bool Mostrar(QWidget* padre, document::Documento& doc = document::Actual());

    // The record as it was when the dialog opened; Cancel copies it back.
    document::TipoColeccion ColeccionInicial;

    EditoresColeccion* Editores() const { return editores_; }
    int PestanaActual() const { return pestanaActual_; }
    // Tab k = 1..5: its page, its caption and its picture.
    QWidget* Frame1(int k) const { return frame1_[k]; }
    QLabel* LblTAB(int k) const { return lblTab_[k]; }
    QLabel* Image3(int k) const { return image3_[k]; }
    // The tab pictures: Image6(t) normal, Image6(t + 1) chosen, t = the tab's tag.
    const QPixmap& Image6(int i) const { return image6_[i]; }
    static int EtiquetaPestana(int k);

    // --- Handlers ------------------------------------------------------------------
    void LblTAB_Click(int indice);
    void CmdNext_Click();    // OK
    void CmdCancel_Click();  // Cancel
    void Label3_Click(int indice);
    void Label6_Click();

protected:
    void reject() override;  // Esc and the window's close: Cancel
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void Form_Activate();

    document::Documento& doc_;
    EditoresColeccion* editores_ = nullptr;
    QImage fondo_;
    int pestanaActual_ = 1;
    std::array<QWidget*, 6> frame1_{};
    std::array<QLabel*, 6> lblTab_{};
    std::array<QLabel*, 6> image3_{};
    std::array<QPixmap, 6> image6_;
};

}  // namespace wizard
