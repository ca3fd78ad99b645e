#pragma once
// The main menu, ",,/ M E N U \,, Rondelix Exercice": a borderless window shown between matches (never
// while a match is loaded). From it the player names both teams, picks the opponent and starts a match
// (the name editor, team_editor.cpp), opens the ice, card-back and options panels, reads the about box, and
// leaves through the exit screen.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "menu/series_border.h"

namespace game {

class MenuPage2 : public forms::FormOf<MenuPage2> {
 public:
  MenuPage2();

  // The title bar and the row of entries under it.
  forms::PictureBox PicTopBrdr{this, "PicTopBrdr"};
  forms::Label LblPeriodTtl2{&PicTopBrdr, "LblPeriodTtl2"};
  forms::Label LblPeriodTtl{&PicTopBrdr, "LblPeriodTtl"};
  forms::Label LblQuitGame{this, "LblQuitGame"};
  forms::Label LblJeuInstr{this, "LblJeuInstr"};
  forms::Label LblIceChooze{this, "LblIceChooze"};
  forms::Label LblPyrName{this, "LblPyrName"};
  forms::Label LblBckofCrdz{this, "LblBckofCrdz"};
  forms::Label LblCardTbl{this, "LblCardTbl"};

  // The menu rink and what stands on it.
  forms::Frame Frame1{this, "Frame1"};
  forms::Image ImgBackMain{&Frame1, "ImgBackMain"};
  forms::Label LblArriereColor{&Frame1, "LblArriereColor"};
  forms::Image Image1{&Frame1, "Image1"};
  forms::ControlArray<forms::Shape> ShapeDZOZcircles{&Frame1, "ShapeDZOZcircles", 0, 3};
  forms::ControlArray<forms::Label> LabelDZOZcircles{&Frame1, "LabelDZOZcircles", 0, 3};
  forms::ControlArray<forms::Image> ImgVCE{&Frame1, "ImgVCE", 0, 1};
  forms::Label LblVwCrdz{&Frame1, "LblVwCrdz"};
  forms::Label LblChoiceNG{&Frame1, "LblChoiceNG"};
  forms::Label LblNmeTeamPyr{&Frame1, "LblNmeTeamPyr"};
  forms::Label LblNmeTeamCom{&Frame1, "LblNmeTeamCom"};
  forms::TextBox TxtNamePlyr{&Frame1, "TxtNamePlyr"};
  forms::TextBox TxtNamePlyr2{&Frame1, "TxtNamePlyr2"};
  forms::ComboBox Combo1{&Frame1, "Combo1"};
  forms::Label LblAvertir{&Frame1, "LblAvertir"};
  forms::Label LblPasaPas{&Frame1, "LblPasaPas"};
  forms::Label LblXtraz{&Frame1, "LblXtraz"};
  forms::Label LblAbout{&Frame1, "LblAbout"};
  forms::Image ImgEGvrai{&Frame1, "ImgEGvrai"};
  forms::Label LblXitVrai{&Frame1, "LblXitVrai"};

  // The panels over the menu rink.
  forms::Frame FrameIceColor{&Frame1, "FrameIceColor"};
  forms::Label LblIceTitle{&FrameIceColor, "LblIceTitle"};
  forms::Image ImgFinCouleur{&FrameIceColor, "ImgFinCouleur"};
  forms::Label LblStandrdIce{&FrameIceColor, "LblStandrdIce"};
  forms::Label LblWtrShdeIce{&FrameIceColor, "LblWtrShdeIce"};
  forms::ControlArray<forms::Label> LblWhtAtoC{&FrameIceColor, "LblWhtAtoC", 1, 4};
  forms::Label LblCouleurIce{&FrameIceColor, "LblCouleurIce"};
  forms::ControlArray<forms::Label> LblColorNumero{&FrameIceColor, "LblColorNumero", 1, 16};
  forms::Frame FrameCrdBackz{&Frame1, "FrameCrdBackz"};
  forms::Label LblBacksTitle{&FrameCrdBackz, "LblBacksTitle"};
  forms::Image ImgDosSorty{&FrameCrdBackz, "ImgDosSorty"};
  forms::ControlArray<forms::Label> LblCrteDosWht{&FrameCrdBackz, "LblCrteDosWht", 0, 5};
  forms::ControlArray<forms::Image> ImgBckQuel{&FrameCrdBackz, "ImgBckQuel", 0, 5};
  forms::ControlArray<forms::Image> ImgFrntQuel{&FrameCrdBackz, "ImgFrntQuel", 0, 1};
  forms::Label LblFrntTitle{&FrameCrdBackz, "LblFrntTitle"};
  forms::ControlArray<forms::Image> ImgFrntCrds{&FrameCrdBackz, "ImgFrntCrds", 0, 1};
  forms::ControlArray<forms::Label> LblFrntCrds{&FrameCrdBackz, "LblFrntCrds", 0, 1};
  forms::Label LblCrtsTitle{&FrameCrdBackz, "LblCrtsTitle"};
  forms::ControlArray<forms::Label> LblCrtsSM{&FrameCrdBackz, "LblCrtsSM", 0, 16};  // 0: the colour plate
  forms::Image ImgDosWht{&FrameCrdBackz, "ImgDosWht"};  // the preview, over the plate
  forms::Label LblMusique{&FrameCrdBackz, "LblMusique"};
  forms::ControlArray<forms::Label> BGMonoff{&FrameCrdBackz, "BGMonoff", 0, 1};
  forms::Frame FramePlayOffs{&Frame1, "FramePlayOffs"};
  forms::ControlArray<forms::Image> ImgTrophy{&Frame1, "ImgTrophy", 1, 2};
  forms::Frame FrameVarOptions{this, "FrameVarOptions"};
  forms::Label LblOptionsTitle{&FrameVarOptions, "LblOptionsTitle"};
  forms::Image ImgXtrazVar{&FrameVarOptions, "ImgXtrazVar"};
  forms::ControlArray<forms::Label> LblVarPCS{&FrameVarOptions, "LblVarPCS", 0, 5};  // row titles
  forms::ControlArray<forms::Label> LblPatinoireVar{&FrameVarOptions, "LblPatinoireVar", 0, 13};  // values
  forms::Label LblReal20minDet{&FrameVarOptions, "LblReal20minDet"};  // the period length's details

  // The about box.
  forms::Frame FrameAbout{this, "FrameAbout"};
  forms::Image ImgAbtTop{&FrameAbout, "ImgAbtTop"};
  forms::Label LblAbtTitle{&FrameAbout, "LblAbtTitle"};
  forms::Label LblVerNum{&FrameAbout, "LblVerNum"};
  forms::Label LabelGetVer{&FrameAbout, "LabelGetVer"};
  forms::Label Label8{&FrameAbout, "Label8"};
  forms::Image ImgNow{&FrameAbout, "ImgNow"};
  forms::ControlArray<forms::Image> ImgAbt{&FrameAbout, "ImgAbt", 1, 3};

  forms::Timer TimerAbout{this, "TimerAbout"};
  // The name editor's warning: it lives 3000 ms, then the refused field is back.
  forms::Timer TimerAvertir{this, "TimerAvertir"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_GotFocus() override;
  void Form_Unload(int& cancel) override;

  // Navigation.
  void LblQuitGame_Click();
  void LblXitVrai_Click();
  void LblJeuInstr_Click();
  void LblPasaPas_Click();
  void LblCardTbl_Click();
  void LabelDZOZcircles_Click(int i);
  void LblIceChooze_Click();
  void LblBckofCrdz_Click();
  void LblXtraz_Click();
  void ImgFinCouleur_Click();
  void ImgDosSorty_Click();
  void ImgXtrazVar_Click();
  void LblVwCrdz_Click();
  void LblAbout_Click();
  void TimerAbout_Timer();
  void LabelGetVer_Click();
  void Label8_Click();
  void LblPeriodTtl_Click();
  void Image1_Click();

  // The name editor and the start of a match (team_editor.cpp).
  void ShowTeamEditor();
  void LblPyrName_Click();
  void TxtNamePlyr_Change();
  void TxtNamePlyr2_Change();
  void TxtNamePlyr_Validate(int& cancel);
  void TxtNamePlyr2_Validate(int& cancel);
  void Combo1_Click();
  void LblChoiceNG_Click();
  void TimerAvertir_Timer();

  // The ice panel (ice_panel.cpp).
  void LblCouleurIce_Click();
  void LblStandrdIce_Click();
  void LblWtrShdeIce_Click();
  void LblWhtAtoC_Click(int i);
  void LblColorNumero_Click(int i);
  void PaintIceFromStores();

  // The card-back panel with the card faces and the music switch (card_backs_panel.cpp).
  void LblCrteDosWht_Click(int i);
  void LblFrntCrds_Click(int i);
  void LblFrntCrds_MouseMove(int i);
  void LblCrtsSM_Click(int i);
  void BGMonoff_Click(int i);
  void PaintCardsFromStores();

  // The options panel (option_panels.cpp).
  void LblPatinoireVar_Click(int i);
  void LblPatinoireVar_MouseMove(int i);
  void LblVarPCS_Click(int i);
  void LblVarPCS_MouseMove(int i);
  void LblReal20minDet_Click();
  void LblReal20minDet_MouseMove();
  void PaintOptionsFromStores();

  // One of the three menu tunes, drawn.
  static const char* DrawMenuTune();

  // The panels each navigation closes first.
  struct Panels {
    bool ice = false, cardBacks = false, options = false, series = false, about = false;
  };
  void HidePanels(Panels which);

 private:
  void wireEvents();
  void playMenuTune();
  void paintMusicSwitch();
  void resetIce();
  void showHelp();
  void showCardViewer();
  void leave(bool overTheNet);
  void openPanel(forms::Frame& panel, double left, double top);
  void warn(const std::string& text, double top, const char* field);
  void refuseHumanName(const std::string& name);
  // The opponent the menu shows: a computer team (its name as the list writes it) or a friend (the
  // friend's team name as it stands).
  struct Opponent {
    enum Kind { None, Computer, Friend } kind = None;
    std::string name;
  };
  Opponent shownOpponent() const;
  void buildIcePanel();
  void buildCardBacksPanel();
  void buildOptionsPanel();
  void chooseIce(forms::Label& option, forms::Picture picture, bool swatch, double netLeft, double netTop);
  void paintChoice(int chosen, int other);
  void pageDetails();
  void showDetailsTips();

  // The séries panel and its flying border (series_panel.cpp).
 public:
  forms::Image ImgBckPOffs{&FramePlayOffs, "ImgBckPOffs"};
  forms::Image ImgTrophies1{&FramePlayOffs, "ImgTrophies1"};
  forms::Label LblYlwPO{&FramePlayOffs, "LblYlwPO"};  // the row highlight, behind the rows
  forms::Label LblTitlePOffs{&FramePlayOffs, "LblTitlePOffs"};
  forms::Line LineTitlePOffs{&FramePlayOffs, "LineTitlePOffs"};
  forms::Image ImgClosePO{&FramePlayOffs, "ImgClosePO"};
  forms::ControlArray<forms::Label> LblWonT{&FramePlayOffs, "LblWonT", 0, 1};
  forms::ControlArray<forms::Label> LblLostT{&FramePlayOffs, "LblLostT", 1, 1};
  forms::Line LineStandings{&FramePlayOffs, "LineStandings"};
  forms::ControlArray<forms::Label> LblPONames{&FramePlayOffs, "LblPONames", 1, 9};
  forms::ControlArray<forms::Label> LblWin{&FramePlayOffs, "LblWin", 1, 9};
  forms::ControlArray<forms::Label> LblLose{&FramePlayOffs, "LblLose", 1, 9};
  forms::Label Label13{&FramePlayOffs, "Label13"};
  forms::Label LblChampion{&FramePlayOffs, "LblChampion"};
  forms::ControlArray<forms::Label> Label2{&FramePlayOffs, "Label2", 1, 2};
  forms::ControlArray<forms::Label> LblFinalName{&FramePlayOffs, "LblFinalName", 1, 2};
  forms::ControlArray<forms::Label> LblWinFinal{&FramePlayOffs, "LblWinFinal", 1, 2};
  forms::ControlArray<forms::Label> LblSemiName{&FramePlayOffs, "LblSemiName", 1, 4};
  forms::ControlArray<forms::Label> LblWinSemi{&FramePlayOffs, "LblWinSemi", 1, 4};
  forms::ControlArray<forms::Image> ImgTnyStar{&FramePlayOffs, "ImgTnyStar", 0, 1};
  forms::Label LblChampList{&FramePlayOffs, "LblChampList"};
  // The border: the secondary bars beneath the primary ones, each set by edge (top, right, bottom, left).
  forms::Label LblFlyTop2{&FramePlayOffs, "LblFlyTop2"};
  forms::Label LblFLYRght2{&FramePlayOffs, "LblFLYRght2"};
  forms::Label LblFlyBot2{&FramePlayOffs, "LblFlyBot2"};
  forms::Label LblFLYLeft2{&FramePlayOffs, "LblFLYLeft2"};
  forms::Label LblFlyHORTop{&FramePlayOffs, "LblFlyHORTop"};
  forms::Label LblFLYVert2{&FramePlayOffs, "LblFLYVert2"};
  forms::Label LblFlyHORBot{&FramePlayOffs, "LblFlyHORBot"};
  forms::Label LblFLYVert1{&FramePlayOffs, "LblFLYVert1"};
  forms::Frame FrameChampions{&FramePlayOffs, "FrameChampions"};
  forms::ControlArray<forms::Image> ImgBckChamps{&FrameChampions, "ImgBckChamps", 0, 0};
  forms::Image ImgTrophies2{&FrameChampions, "ImgTrophies2"};
  forms::ControlArray<forms::Label> Label12{&FrameChampions, "Label12", 0, 0};
  forms::Line LineChampions{&FrameChampions, "LineChampions"};
  forms::ControlArray<forms::Label> LblWinsTtl{&FrameChampions, "LblWinsTtl", 0, 1};
  forms::ControlArray<forms::Label> LblChamps{&FrameChampions, "LblChamps", 1, 9};
  forms::ControlArray<forms::Label> LblShipsWin{&FrameChampions, "LblShipsWin", 1, 9};
  forms::ControlArray<forms::Label> LblShipsLose{&FrameChampions, "LblShipsLose", 1, 9};
  forms::Timer TimerFly{this, "TimerFly"};
  SeriesBorder SeriesFly;

  void LblChampList_Click();
  void ImgClosePO_Click();
  void TimerFly_Timer();
  void LblPONames_MouseMove(int i);
  void LblFinalName_MouseMove(int i);
  void LblSemiName_MouseMove(int i);
  void ImgTrophies1_MouseMove();
  void LblChampList_MouseMove();
  void ImgBckPOffs_MouseMove();
  void ImgBckChamps_MouseMove(int i);

 private:
  void buildSeriesPanel();
  void showSeriesBorder();
  void stopSeriesBorder();
  void resumeSeriesBorder();
  void highlightRow(SeriesRow row, const forms::Label& name);
  void inkToggle(forms::Color ink);
  // ---- Hover feedback and the running decorations: the row's typing effect, the title fade, the
  // flashing " Nouveau MATCH", the rim light, the example puck, the panel skins (menu_hover.cpp,
  // menu_decor_timers.cpp) ----
 public:
  forms::Label LblStreak{this, "LblStreak"};  // hidden: its Tag holds the typed entry, its Top the streak
  forms::Shape ShapeDZOZChosen{&Frame1, "ShapeDZOZChosen"};
  forms::Label LblWarnNA{this, "LblWarnNA"};    // hidden: its Tag holds the siren back
  forms::Label LblWarnNA2{this, "LblWarnNA2"};  // hidden: its Tag is the siren's latch
  forms::Shape ShapeRim{&Frame1, "ShapeRim"};
  forms::Image Image2Xample{&Frame1, "Image2Xample"};
  forms::Shape ShpePuckXample2{&Frame1, "ShpePuckXample2"};
  forms::Image ImgSKINice{&FrameIceColor, "ImgSKINice"};
  forms::Image ImgSkinCrdBcks{&FrameCrdBackz, "ImgSkinCrdBcks"};
  forms::Image ImgSkinOPS{&FrameVarOptions, "ImgSkinOPS"};
  forms::Image ImgSkin1a{&FrameVarOptions, "ImgSkin1a"};
  forms::Image ImgSkin1b{&FrameVarOptions, "ImgSkin1b"};
  forms::Timer TimerMnueHlte{this, "TimerMnueHlte"};
  forms::Timer TimerRDXcolor{this, "TimerRDXcolor"};
  forms::Timer TimerCaVa{this, "TimerCaVa"};
  forms::Timer TimerRimPS{this, "TimerRimPS"};
  forms::Timer TimerShowRim{this, "TimerShowRim"};
  forms::Timer Timer3Xample{this, "Timer3Xample"};
  forms::Timer Timer2{this, "Timer2"};
  forms::Timer TimerSkin{this, "TimerSkin"};

  int StreakPos = 0;
  int TitleGreyLevel = 0;
  int TitleFadeProfile = 0;
  int LastFlashColour = 0;
  std::string RimWay = "LRght";
  int RimStep = 400;
  int XamplePuckStep = 300;
  std::string XampleWay = "LRght";
  int PasaPasCorner = 0;

  void LblPyrName_MouseMove();
  void LblIceChooze_MouseMove();
  void LblBckofCrdz_MouseMove();
  void LblJeuInstr_MouseMove();
  void LblCardTbl_MouseMove();
  void LblPeriodTtl_MouseMove();
  void Frame1_MouseMove();
  void ImgBackMain_MouseMove();
  void LblPasaPas_MouseMove();
  void LblXtraz_MouseMove();
  void LblAbout_MouseMove();
  void LblQuitGame_MouseMove();
  void LblChoiceNG_MouseMove();
  void LblVwCrdz_MouseMove();
  void Image1_MouseMove();
  void LabelDZOZcircles_MouseMove(int i);
  void LabelGetVer_MouseMove();
  void ImgNow_MouseMove();
  void ImgSkinCrdBcks_MouseMove();
  void TimerMnueHlte_Timer();
  void TimerRDXcolor_Timer();
  void TimerCaVa_Timer();
  void TimerRimPS_Timer();
  void TimerShowRim_Timer();
  void Timer3Xample_Timer();
  void Timer2_Timer();
  void TimerSkin_Timer();
  void setVisible(bool v) override;

 private:
  void buildDecorations();
  void wireHovers();
  void startDecorations();
  void pauseDecorations();
  void restDecorations();
  void resumeDecorations();
  bool restingPlayer() const;
  void hoverRowEntry(forms::Label& entry);
  void resetRow();
  void hideGoalDecoration();
  std::vector<forms::Timer*> pausedDecorations_;
  std::int64_t lastStir_ = 0;  // when the pointer last moved over the menu
};

// The four computer teams a player may meet.
bool IsComputerTeam(const std::string& name);

}  // namespace game
