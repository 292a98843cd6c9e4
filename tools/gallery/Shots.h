// Pictures of the real program's windows on a desktop: the gauges over a drawing, the
// dialogs, the tray icon and its menu.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tools/gallery/Bitmap.h"

class CTessmar;

// Where the pictures go, and which of them could not be taken.
class CAlbum {
public:
    explicit CAlbum(const std::wstring& strFolder) : m_strFolder(strFolder) {}
    void Save(const wchar_t* pszName, const GalleryImage& image);
    void Missing(const wchar_t* pszName, const wchar_t* pszWhy);
    const std::vector<std::wstring>& MissingOnes() const { return m_missing; }

private:
    std::wstring m_strFolder;
    std::vector<std::wstring> m_missing;
};

// The tray icon of the one running copy: bright, dimmed, with its tooltips and its menu.
void ShootTray(CAlbum& album, CTessmar& gauge);
// A copy not yet started, with snapping off and on, and where snapping finds no line.
void ShootSnap(CAlbum& album, CTessmar& gauge);
// The three chords on the drawn triangle, one frame a step: two-lines-1 … two-lines-6.
void ShootTwoLines(CAlbum& album, CTessmar& gauge);
