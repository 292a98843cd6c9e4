// Drives the real colour common dialog from a helper thread while the test's own thread sits
// in its modal loop, as a user at the screen would.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

class CChooserDriver {
public:
    // act runs on the helper thread once the chooser owned by hwndOwner is visible; the chooser
    // is cancelled afterwards if act left it open, so the modal loop always ends.
    CChooserDriver(HWND hwndOwner, std::function<void(HWND hChooser)> act);
    ~CChooserDriver();
    CChooserDriver(const CChooserDriver&) = delete;
    CChooserDriver& operator=(const CChooserDriver&) = delete;

    // Waits for the helper; false when no chooser appeared.
    bool Join();

private:
    void Run();

    HWND m_hwndOwner;
    std::function<void(HWND)> m_act;
    bool m_bFound = false;
    std::thread m_thread;
};

// What a user reads and does in the chooser.
std::wstring ChooserCaption(HWND hChooser);
COLORREF ChooserColour(HWND hChooser);
// Opens the custom-colour part, types the colour into the red, green and blue boxes.
void TypeChooserColour(HWND hChooser, COLORREF cr);
void PressChooserButton(HWND hChooser, int nId);
// Whether the screen shows cr inside the first custom-colour box once the chooser has painted.
bool FirstCustomColourShows(HWND hChooser, COLORREF cr);
