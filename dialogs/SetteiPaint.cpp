#include "dialogs/SetteiPaint.h"

#include "dialogs/Settei.h"
#include "gdi/GdiScoped.h"
#include "res/resource.h"

namespace {

// Runs draw(hdc, rcWhole) on the bitmap selected into a screen-compatible memory DC; a missing
// bitmap or DC leaves the bitmap as it was.
template <typename Draw>
void DrawInto(HBITMAP hbm, Draw draw)
{
    BITMAP bm;
    if (hbm == NULL || GetObjectW(hbm, sizeof(bm), &bm) == 0)
        return;
    CMemDC dc(NULL);
    if (dc == NULL)
        return;
    CSelection sel(dc, hbm);
    if (!sel.Ok())
        return;
    draw(dc, RECT{ 0, 0, bm.bmWidth, bm.bmHeight });
}

void FillSwatch(HBITMAP hbm, COLORREF cr)
{
    DrawInto(hbm, [cr](HDC hdc, const RECT& rc) {
        CGdiObj<HBRUSH> br(CreateSolidBrush(cr));
        FillRect(hdc, &rc, br);
    });
}

// A handle mark on the button face: circle through the whole bitmap, or square inset by one.
void DrawMark(HBITMAP hbm, COLORREF crFill, COLORREF crFrame, bool bCircle)
{
    DrawInto(hbm, [=](HDC hdc, const RECT& rc) {
        FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
        CGdiObj<HBRUSH> br(CreateSolidBrush(crFill));
        CGdiObj<HPEN> pen(CreatePen(PS_SOLID, 1, crFrame));
        CSelection selBrush(hdc, br);
        CSelection selPen(hdc, pen);
        if (bCircle)
            Ellipse(hdc, 0, 0, rc.right, rc.bottom);
        else
            Rectangle(hdc, 1, 1, rc.right - 1, rc.bottom - 1);
    });
}

void HandToStatic(HWND hDlg, int nId, HBITMAP hbm)
{
    if (hbm != NULL)
        SendDlgItemMessageW(hDlg, nId, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hbm));
}

} // namespace

void PaintSwatches(HWND hDlg, const CSetteiDlg& d)
{
    FillSwatch(d.m_hbmBackground, d.m_crBackground);
    HandToStatic(hDlg, IDC_SWATCH_BACKGROUND, d.m_hbmBackground);
    FillSwatch(d.m_hbmValue, d.m_crValue);
    HandToStatic(hDlg, IDC_SWATCH_VALUE, d.m_hbmValue);
    FillSwatch(d.m_hbmScale, d.m_crScale);
    HandToStatic(hDlg, IDC_SWATCH_SCALE, d.m_hbmScale);
    DrawMark(d.m_hbmTurnMark, d.m_crTurnFill, d.m_crTurnFrame, true);
    HandToStatic(hDlg, IDC_PREVIEW_TURN, d.m_hbmTurnMark);
    DrawMark(d.m_hbmSizeMark, d.m_crSizeFill, d.m_crSizeFrame, false);
    HandToStatic(hDlg, IDC_PREVIEW_SIZE, d.m_hbmSizeMark);
}
