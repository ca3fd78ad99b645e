#pragma once
// The updater, "Rondelix Hockey Exercice  -  Mise à Jour": it compares the game's version with the one the
// maker's site publishes, checks that the site answers, and downloads the new set-up program into the
// folder "MiseaJour" of the player's data folder, where it is kept and never run. Every request goes over
// https without waiting for its answer, each bounded in time and size; the set-up is written as it comes
// and kept only when its SHA-256 is the one the site publishes beside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "forms/forms.h"
#include "platform/ports.h"
#include "platform/sha256.h"

namespace game {

// The download's elapsed time as "MM : SS" for n ticks (from 26 minutes on, "00 : 00").
std::string ElapsedText(int n);
// The size figure in KO (1000 octets), written as KO below 1000 and as MO (1000 KO) with two decimals.
std::string SizeText(std::int64_t kilo);
// The fingerprint a ".sha256" file publishes: its first 64 hexadecimal digits (lower case), followed by
// nothing, a blank or a line end; nothing otherwise.
std::string PublishedSha256(const std::string& text);
// The notice "Mise-A-Jour.txt" beside the set-up, written anew away from the screen's thread: its file
// under way, or nothing when it could not be started.
std::unique_ptr<platform::GrowingFile> StartUpdateNotice();
// How often a file being kept is looked at, whether it has its name.
inline constexpr int KeepPollMs = 16;

class FrmUpdate : public forms::FormOf<FrmUpdate> {
 public:
  FrmUpdate();
  ~FrmUpdate() override;

  forms::Frame FrameUpdate{this, "FrameUpdate"};
  forms::Image ImgBack{&FrameUpdate, "ImgBack"};  // its Tag: "done" once docked
  forms::Label LblCIV{&FrameUpdate, "LblCIV"};
  forms::Label LblADV{&FrameUpdate, "LblADV"};
  forms::Label LabelX1{&FrameUpdate, "LabelX1"};
  forms::Image ImgUpdater{&FrameUpdate, "ImgUpdater"};
  forms::Label LblUpdater{&FrameUpdate, "LblUpdater"};
  forms::Label LabelX2{&FrameUpdate, "LabelX2"};
  forms::Label LabelX3{&FrameUpdate, "LabelX3"};
  forms::Image Image2{&FrameUpdate, "Image2"};
  forms::Label LabelX6{&FrameUpdate, "LabelX6"};
  forms::Line LineLeft{&FrameUpdate, "LineLeft"};
  forms::Line LineRight{&FrameUpdate, "LineRight"};
  forms::Line LineBottom{&FrameUpdate, "LineBottom"};
  // Holders beyond the visible part.
  forms::Label LblVerNow{&FrameUpdate, "LblVerNow"};
  forms::Label LblVerWhat{&FrameUpdate, "LblVerWhat"};
  forms::Image ImgBtn{&FrameUpdate, "ImgBtn"};
  forms::Image ImgXoutA{&FrameUpdate, "ImgXoutA"};
  forms::Image ImgXoutB{&FrameUpdate, "ImgXoutB"};
  forms::Label lblTotSize{&FrameUpdate, "lblTotSize"};
  forms::Label LblTime{&FrameUpdate, "LblTime"};
  forms::Frame FrameDwnLoad{&FrameUpdate, "FrameDwnLoad"};

  forms::PictureBox PicTopBrdr{this, "PicTopBrdr"};
  forms::Image ImgRedPyer{&PicTopBrdr, "ImgRedPyer"};
  forms::Label LblPeriodTtl{&PicTopBrdr, "LblPeriodTtl"};
  forms::Image ImgCloseWndw{&PicTopBrdr, "ImgCloseWndw"};

  // The download panel.
  forms::Frame FrameDownLoad{this, "FrameDownLoad"};
  forms::Label LabelEtat1{&FrameDownLoad, "LabelEtat1"};
  forms::Label LabelEtat2{&FrameDownLoad, "LabelEtat2"};
  forms::ProgressBar ProgressBar{&FrameDownLoad, "ProgressBar"};
  forms::StatusBar sbStatus{&FrameDownLoad, "sbStatus", 4};
  forms::Line LinePanel{&FrameDownLoad, "LinePanel"};
  forms::TextBox Infos{&FrameDownLoad, "Infos"};  // the download log
  forms::Label Vitesse{&FrameDownLoad, "Vitesse"};
  forms::TextBox Soorce{&FrameDownLoad, "Soorce"};
  forms::TextBox Destination{&FrameDownLoad, "Destination"};

  forms::Timer TimerDownload{this, "TimerDownload"};  // the link check, once a second
  forms::Timer TimerCNT{this, "TimerCNT"};            // the download's elapsed time
  forms::Timer TimerLiaison{this, "TimerLiaison"};    // the time-out of the link test and the download
  forms::Timer TimerEcriture{this, "TimerEcriture"};  // looks whether the set-up or its notice is kept

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  // The entry from the exit screen.
  void UpdateCheck();
  void LblUpdater_Click();
  void TimerDownload_Timer();
  void TestSiteLink();
  void Image2_Click();
  void ImgCloseWndw_Click();

  // The download.
  void StartDownload();
  void StopDownload();
  void TimerCNT_Timer();
  void TimerLiaison_Timer();
  void TimerEcriture_Timer();
  void InfoAdd(const std::string& text);
  void HTTPCopy_Progress(std::int64_t total, int percent, std::int64_t received);
  void HTTPCopy_StateChange(int state);
  void HTTPCopy_Completed();
  void NoticeWritten(bool written);
  void HTTPCopy_Aborted();
  void HTTPCopy_Failed(int code, const std::string& text);

  int UpdateState = 0;
  int DownloadSeconds = 0;
  int LastTransferState = 0;
  int CopyState = 0;              // the transfer's state number: 3 connecting, 7 connected, 1 receiving
  std::string SavedSetup;         // the file the set-up was kept in, once kept
  int DownloadTimeoutMs = 20 * 60 * 1000;  // the longest a download may take

 private:
  void SiteLinkAnswered(bool reached);
  void ShowLinkMessage(const std::string& text, forms::Color color);
  void Hovers();
  void Dock();
  bool FailedOnTheWay(const platform::HttpClient::Reply& reply);
  void DownloadStage(const platform::HttpClient::Reply& reply);
  void SetupPiece(const std::uint8_t* data, std::size_t size);
  void SetupArrived(const platform::HttpClient::Reply& reply);
  void WriteNotice();
  void Fail(int code, const std::string& text);
  void Ask(const std::string& url, std::function<void(const platform::HttpClient::Reply&)> done,
           std::function<void(const platform::HttpClient::Progress&)> progress,
           platform::HttpClient::Arrived arrived = {});
  void CancelRequest();
  bool UpdateUnderWay() const;

  // The one request the updater waits for: the client's id (0 before it returned or once it has ended) and
  // a number of the updater's own, which only the request under way still carries.
  int request_ = 0;
  int asked_ = 0;
  int live_ = 0;
  enum class Stage { none, link, fingerprint, setup } stage_ = Stage::none;
  std::string fingerprint_;
  std::unique_ptr<platform::GrowingFile> setup_;   // the set-up as it arrives
  // The verified set-up taking its name: it is followed to its end whatever the updater does meanwhile.
  std::unique_ptr<platform::GrowingFile> keeping_;
  std::unique_ptr<platform::GrowingFile> notice_;  // its notice, until kept
  platform::Sha256 sha_;                          // its fingerprint as it arrives
  std::int64_t received_ = 0;
  std::int64_t lastKilo_ = -1;
  std::int64_t lastTotal_ = -1;
};

}  // namespace game
