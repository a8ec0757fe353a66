// The wizard's navigation: Next, Back, Cancel, the option ticks, and the keys.

#include "wizard/frm_wizard.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>
#include <QTimer>


#include "document/worksheet.h"
#include "platform/cp1252.h"
#include "wizard/dialog_frame.h"
#include "wizard/frm_wizard_parts.h"
#include "wizard/settings_editors.h"
#include "wizard/wizard_settings.h"
#include "wizard/wizard_texts.h"

namespace wizard {

// --- Commands ---------------------------------------------------------------------

bool FrmWizard::NextHabilitado() const { return cmdNext_->isEnabled(); }
bool FrmWizard::BackHabilitado() const { return cmdBack_->isEnabled(); }
QString FrmWizard::TextoNext() const { return cmdNext_->text(); }
void FrmWizard::HabilitaNext(bool si) { cmdNext_->setEnabled(si); }
void FrmWizard::HabilitaBack(bool si) { cmdBack_->setEnabled(si); }

void FrmWizard::MuestraPaso(int paso) {
    for (int k = 1; k <= 7; ++k)
        if (k != paso) frame1_[k]->hide();
    frame1_[paso]->show();
}

void FrmWizard::CmdNext_Click() {
    if (!cmdNext_->isEnabled() || descargado_) return;
    auto& d = Doc();
    PintaLabel34(true);
    if (pasoActual_ == 4) {
        if (d.Coleccion.NumProblemas >= 501) {
            mensajes_.show(textos::DemasiadosProblemas(), aplicacion_, platform::Icon::Exclamation,
                           platform::Buttons::Ok);
            // The box took the wheel away; the tree keeps it, whether or not this window
            // hears of its activation again.
            enganchado_ = true;
            return;
        }
        if (txTitulo_->text().isEmpty()) txTitulo_->setText(Q(GetDefaultTitle(d)));
    }
    if (pasoActual_ == 7) {
        d.ColeccionAceptada = true;
        EstadoAsistente estado;
        estado.Asignatura = AsignaturaElegida();
        estado.MostrarInicio = check3_->isChecked();
        estado.MostrarAvanzadas = check2_->isChecked();
        GuardarAjustes(ajustes_, aplicacion_, d.Coleccion, estado);
        Cierra(true);
        return;
    }
    do {
        ++pasoActual_;
        cmdNext_->setText(Q(pasoActual_ == 7 ? textos::Finalizar() : textos::Siguiente()));
    } while (pasoActual_ < 7 && !pasoActivo_[pasoActual_]);
    MuestraPaso(pasoActual_);
    HabilitaBack(!(pasoActual_ == 2 && !pasoActivo_[1]));
    switch (pasoActual_) {
        case 2: HabilitaNext(!AsignaturaElegida().empty()); break;
        case 3: ChkTIP_Click(); break;
        case 4: {
            enganchado_ = true;
            TiposDocumento tipos{};
            for (int k = 1; k <= 4; ++k) tipos[k] = chkTip_[k]->isChecked();
            const std::string clave = AsignaturaElegida() + document::NumeroS(CodigoTipos(tipos));
            if (clave != claveArbol_) {
                claveArbol_ = clave;
                ConstruyeArbol(d, AsignaturaElegida(), tipos);
                itemSeleccionado_ = 1;
            }
            auto v = NumeroInicial(C(txTot_->text()), 2147483647LL);
            HabilitaNext(v && *v != 0);
            LlegaAlArbol();
            break;
        }
        case 7: txTitulo_->setFocus(); break;
        default: break;
    }
}

void FrmWizard::LlegaAlArbol() {
    itemSeleccionado_ = 1;
    ActualizaTree();
    lienzo_->setFocus();
    AE_ItemEXProyect();
}

void FrmWizard::CmdBack_Click() {
    if (!cmdBack_->isEnabled() || descargado_) return;
    if (pasoActual_ == 1 || (pasoActual_ == 2 && !pasoActivo_[1])) return;
    PintaLabel34(true);
    do {
        --pasoActual_;
        if (pasoActual_ == 1 || (pasoActual_ == 2 && !pasoActivo_[1])) HabilitaBack(false);
        cmdNext_->setText(Q(textos::Siguiente()));
    } while (pasoActual_ > 2 && !pasoActivo_[pasoActual_]);
    MuestraPaso(pasoActual_);
    HabilitaNext(true);
    if (pasoActual_ == 4) LlegaAlArbol();
    if (pasoActual_ == 3) label1_30_->show();
}

void FrmWizard::CmdCancel_Click() {
    if (descargado_) return;
    auto& d = Doc();
    d.Coleccion = coleccionInicial_;
    d.ColeccionAceptada = false;
    Cierra(false);
}

void FrmWizard::reject() {
    // Closed some other way than Cancel (the window manager's close): the same as
    // Cancel. The settings were edited live, and an open worksheet must not keep a
    // problem count or a title of a wizard that was never finished.
    CmdCancel_Click();
}

void FrmWizard::Cierra(bool aceptado) {
    Unload();
    done(aceptado ? QDialog::Accepted : QDialog::Rejected);
}

void FrmWizard::Unload() {
    descargado_ = true;
    enganchado_ = false;
    timer1_->stop();
}

void FrmWizard::changeEvent(QEvent* ev) {
    if (ev->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
            // Back from a message box over the tree: the wheel scrolls it again.
            if (pasoActual_ == 4 && !descargado_) enganchado_ = true;
        } else {
            enganchado_ = false;
        }
    }
    QDialog::changeEvent(ev);
}

void FrmWizard::Check2_Click() {
    const bool si = check2_->isChecked();
    pasoActivo_[3] = pasoActivo_[5] = pasoActivo_[6] = si;
}

void FrmWizard::Check3_Click() {
    if (check3_->isChecked()) {
        pasoActivo_[1] = true;
        if (pasoActual_ == 2) HabilitaBack(true);
        PintaLabel34(true);
    } else {
        pasoActivo_[1] = false;
        if (pasoActual_ == 2) HabilitaBack(false);
    }
}

void FrmWizard::MarcaAvanzadas(bool ticked) {
    check2_->setChecked(ticked);
    Check2_Click();
}

void FrmWizard::MarcaInicio(bool ticked) {
    check3_->setChecked(ticked);
    Check3_Click();
}

void FrmWizard::MarcaTipo(int k, bool ticked) {
    chkTip_[k]->setChecked(ticked);
    ChkTIP_Click();
}

void FrmWizard::ChkTIP_Click() {
    bool alguno = false;
    for (int k = 1; k <= 4; ++k) alguno = alguno || chkTip_[k]->isChecked();
    HabilitaNext(alguno);
}

void FrmWizard::Timer1_Timer() {
    QPushButton* cmds[3] = {cmdCancel_, cmdBack_, cmdNext_};
    for (int i = 1; i <= 2; ++i) {
        QLabel* et = botones_[i]->etiqueta();
        if (cmds[i]->isEnabled() && !et->isEnabled()) {
            botones_[i]->imagen()->setPixmap(QPixmap::fromImage(imagenActiva_));
            et->setEnabled(true);
            botones_[i]->imagen()->setEnabled(true);
        }
    }
    for (int i = 1; i <= 2; ++i) {
        QLabel* et = botones_[i]->etiqueta();
        if (!cmds[i]->isEnabled() && et->isEnabled()) {
            botones_[i]->imagen()->setPixmap(QPixmap::fromImage(imagenInactiva_));
            et->setEnabled(false);
            botones_[i]->imagen()->setEnabled(false);
        }
    }
    if (cmdNext_->text() != botones_[2]->etiqueta()->text()) botones_[2]->etiqueta()->setText(cmdNext_->text());
}

// --- Keys -------------------------------------------------------------------------

bool FrmWizard::Form_KeyDown(int tecla, Qt::KeyboardModifiers mods) {
    if (tecla == Qt::Key_Escape) {
        CmdCancel_Click();
        return true;
    }
    if (pasoActual_ != 2) return false;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
        if (cmdNext_->isEnabled()) CmdNext_Click();
        return true;
    }
    const int n = static_cast<int>(asignaturas_.size());
    int k = asignatura_ + 1;
    const bool shift = mods & Qt::ShiftModifier;
    switch (tecla) {
        case Qt::Key_PageDown:
        case Qt::Key_Right:
            if (++k > n) k = 1;
            break;
        case Qt::Key_Tab:
            if (shift) {
                if (--k < 1) k = n;
            } else if (++k > n) {
                k = 1;
            }
            break;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
        case Qt::Key_Left:
            if (--k < 1) k = n;
            break;
        case Qt::Key_Down:
            k += 3;
            if (k > n) {
                k = k % 3;
                if (k == 0) k = 3;
                if (k > n) k = 1;
            }
            break;
        case Qt::Key_Up: {
            k -= 3;
            if (k < 1) {
                const int c = n % 3 == 1 ? 2 : (n % 3 == 2 ? 1 : 0);
                k = k + n + c;
                for (int r = 0; r < 2; ++r)
                    if (k > n) k -= 3;
                if (k < 1) k = 1;
            }
            break;
        }
        case Qt::Key_Home: k = 1; break;
        case Qt::Key_End: k = n; break;
        default: return false;
    }
    if (n > 0 && k >= 1 && k <= n) ImageASIG_Click(k);
    return true;
}

bool FrmWizard::eventFilter(QObject* obj, QEvent* ev) {
    auto* w = qobject_cast<QWidget*>(obj);
    // Only this window's own controls: a message box over it keeps its keys.
    const bool mio = w && w->window() == this;
    if (!mio) return QDialog::eventFilter(obj, ev);
    if (ev->type() == QEvent::KeyPress && isVisible() && !descargado_) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (Form_KeyDown(k->key(), k->modifiers())) return true;
        for (int i = 0; i < 2; ++i)
            if (obj == txCan_[i] && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
                TxCan_KeyDown(i, k->key() == Qt::Key_Up ? 38 : 40);
                return true;
            }
        return QDialog::eventFilter(obj, ev);
    }
    if (ev->type() == QEvent::FocusIn) {
        for (int i = 0; i < 2; ++i)
            if (obj == txCan_[i]) QTimer::singleShot(0, txCan_[i], [e = txCan_[i]] { e->selectAll(); });
    }
    if (ev->type() == QEvent::MouseButtonRelease) {
        // A click on a box's caption turns the box over.
        auto* lab = qobject_cast<QLabel*>(obj);
        auto* m = static_cast<QMouseEvent*>(ev);
        const bool dentro = lab && lab->rect().contains(m->position().toPoint());
        if (dentro && lab->objectName() == "LabelOA") {
            check2_->setChecked(!check2_->isChecked());
            Check2_Click();
            return true;
        }
        if (dentro && lab->objectName() == "LabelVI") {
            check3_->setChecked(!check3_->isChecked());
            Check3_Click();
            return true;
        }
    }
    if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t i = 1; i < imageAsig_.size(); ++i)
            if (obj == imageAsig_[i]) {
                if (ev->type() == QEvent::MouseButtonDblClick) ImageASIG_DblClick(static_cast<int>(i));
                else ImageASIG_Click(static_cast<int>(i));
                return true;
            }
    }
    return QDialog::eventFilter(obj, ev);
}

}  // namespace wizard
