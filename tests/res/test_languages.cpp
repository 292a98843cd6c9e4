// The English and the Japanese set of the built program side by side, each read in its own
// language whatever the user interface language is: the English set holds a text wherever the
// Japanese one does, in the same menus and controls.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/res/DialogTemplate.h"
#include "tests/res/ProgramModule.h"
#include "tests/res/ResourceSets.h"
#include "tests/res/Texts.h"

namespace {

using LanguageSets = ProgramModuleTest;

// Same ids and pop-ups in the same order; English texts with one menu key each, none shared
// within a menu.
void ExpectSameMenu(const std::vector<MenuItem>& english, const std::vector<MenuItem>& japanese)
{
    ASSERT_EQ(english.size(), japanese.size());
    std::vector<std::wstring> texts;
    for (size_t i = 0; i < english.size(); i++) {
        const MenuItem& en = english[i];
        const MenuItem& ja = japanese[i];
        SCOPED_TRACE(testing::Message() << "item " << i << ", id " << ja.uId);
        EXPECT_EQ(en.uId, ja.uId);
        EXPECT_EQ(en.strText.empty(), ja.strText.empty()) << "a separator in both or neither";
        EXPECT_FALSE(HasJapanese(en.strText)) << en.strText;
        if (!en.strText.empty()) {
            EXPECT_NE(0, Mnemonic(en.strText)) << en.strText;
            texts.push_back(en.strText);
        }
        ExpectSameMenu(en.items, ja.items);
    }
    EXPECT_TRUE(SharedMnemonics(texts).empty()) << "a menu key used twice in one menu";
}

} // namespace

TEST_F(LanguageSets, EveryJapaneseStringHasAnEnglishOne)
{
    const std::vector<WORD> blocks = StringBlocks(s_hProgram);
    ASSERT_FALSE(blocks.empty());
    for (WORD wBlock : blocks) {
        const std::vector<std::wstring> english = StringBlock(s_hProgram, wBlock, kEnglish);
        const std::vector<std::wstring> japanese = StringBlock(s_hProgram, wBlock, kJapanese);
        ASSERT_EQ(16u, english.size()) << "block " << wBlock << " in English";
        ASSERT_EQ(16u, japanese.size()) << "block " << wBlock << " in Japanese";
        for (size_t i = 0; i < 16; i++) {
            const UINT uId = (wBlock - 1) * 16 + (UINT)i;
            EXPECT_EQ(english[i].empty(), japanese[i].empty()) << "string " << uId;
            EXPECT_FALSE(HasJapanese(english[i])) << "string " << uId;
        }
    }
}

TEST_F(LanguageSets, MenusHoldTheSameItems)
{
    HMENU hEnglish = LoadMenuIn(s_hProgram, IDR_POPUP, kEnglish);
    HMENU hJapanese = LoadMenuIn(s_hProgram, IDR_POPUP, kJapanese);
    ASSERT_NE(nullptr, hEnglish);
    ASSERT_NE(nullptr, hJapanese);
    const std::vector<MenuItem> english = ReadMenu(hEnglish);
    const std::vector<MenuItem> japanese = ReadMenu(hJapanese);
    DestroyMenu(hEnglish);
    DestroyMenu(hJapanese);
    ASSERT_EQ(2u, japanese.size());
    ASSERT_EQ(2u, english.size());
    // The two pop-ups themselves are never shown by name: only their items.
    for (size_t i = 0; i < 2; i++) {
        SCOPED_TRACE(testing::Message() << "sub-menu " << i);
        ExpectSameMenu(english[i].items, japanese[i].items);
    }
}

TEST_F(LanguageSets, DialogsHoldTheSameControlsInTheSystemFont)
{
    for (UINT uId : { IDD_ABOUTBOX, IDD_SETTEI }) {
        SCOPED_TRACE(uId);
        const DialogTemplate english = ReadDialogTemplate(s_hProgram, uId, kEnglish);
        const DialogTemplate japanese = ReadDialogTemplate(s_hProgram, uId, kJapanese);
        ASSERT_FALSE(japanese.items.empty());
        ASSERT_EQ(english.items.size(), japanese.items.size());
        EXPECT_EQ((DWORD)DS_SHELLFONT, english.dwStyle & DS_SHELLFONT);
        EXPECT_EQ(L"MS Shell Dlg", english.strFace);
        EXPECT_EQ(8, english.wPointSize);
        EXPECT_EQ(japanese.dwStyle & ~DS_SHELLFONT, english.dwStyle & ~DS_SHELLFONT);
        EXPECT_FALSE(english.strCaption.empty());
        EXPECT_FALSE(HasJapanese(english.strCaption)) << english.strCaption;
        for (size_t i = 0; i < english.items.size(); i++) {
            const DialogItem& en = english.items[i];
            const DialogItem& ja = japanese.items[i];
            SCOPED_TRACE(testing::Message() << "control " << i << ", id " << (int)ja.dwId);
            EXPECT_EQ(en.dwId, ja.dwId);
            EXPECT_TRUE(SameClass(en.strClass, ja.strClass.c_str())) << en.strClass;
            EXPECT_EQ(en.dwStyle, ja.dwStyle);
            EXPECT_EQ(en.strText.empty(), ja.strText.empty()) << en.strText;
            EXPECT_FALSE(HasJapanese(en.strText)) << en.strText;
            EXPECT_LE(en.x + en.cx, english.cx) << "inside the dialog";
            EXPECT_LE(en.y + en.cy, english.cy) << "inside the dialog";
        }
    }
}

// Each dialog as the platform lays it out from the English template under an English locale:
// every control inside the dialog, none covering another but a group box the controls it
// holds, every text inside its control.
TEST_F(LanguageSets, EnglishDialogsShowEveryControlApartAndWhole)
{
    const INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_WIN95_CLASSES };
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    for (const UINT uId : { IDD_ABOUTBOX, IDD_SETTEI }) {
        SCOPED_TRACE(testing::Message() << "dialog " << uId);
        for (const std::wstring& strFault : TemplateLayoutFaults(s_hProgram, uId, kEnglish))
            ADD_FAILURE() << strFault;
    }
}
