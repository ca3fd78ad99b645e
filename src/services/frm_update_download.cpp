// The updater's download: the fingerprint the site publishes beside the set-up, then the set-up itself,
// both over https and without waiting. The set-up is fingerprinted and written as it arrives, into a
// temporary file in the folder "MiseaJour" of the player's data folder; only once it is whole, of the size
// announced and of the published fingerprint does it take a name nothing stands at, flushed to disk away
// from the screen's thread. It is never opened nor run.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/sha256.h"
#include "services/form2.h"
#include "services/frm_update.h"
#include "services/site.h"
#include "shared/globals.h"

namespace game {

namespace {

constexpr forms::Color Navy = 8388608;
// On the download frame's white the failure reads in the updater's deeper red, at 4.5:1 and more.
constexpr forms::Color Red = forms::rgb(192, 0, 0);
constexpr const char* SetupPath = "/miscGame/RDXExercice/RDXexercice.exe";
constexpr const char* SetupName = "RDXexercice.exe";
constexpr const char* NoticeName = "Mise-A-Jour.txt";
constexpr std::int64_t FingerprintCap = 4096;
constexpr int LongestCount = 32767;  // the elapsed-time count stops there rather than overflow
constexpr int SetupNames = 99;       // RDXexercice.exe, then RDXexercice-2.exe and on

// The codes of the failures the game finds itself; an HTTP status is given as it is.
constexpr int NoFolder = 1;
constexpr int NoFingerprint = 2;
constexpr int TooLarge = 3;
constexpr int WrongSize = 4;
constexpr int WrongFingerprint = 5;
constexpr int NotWritten = 6;
constexpr int TimedOut = 7;
constexpr int NetworkError = 8;
constexpr int RedirectRefused = 9;
constexpr int CertificateRefused = 10;

// A transfer that ends without the site's whole answer says why.
using Failure = platform::HttpClient::Failure;
struct FailureText {
  Failure failure;
  int code;
  const char* text;
};
constexpr FailureText FailureTexts[] = {
    {Failure::redirect, RedirectRefused, "redirection refusée"},
    {Failure::certificate, CertificateRefused, "certificat refusé"},
    {Failure::tooLarge, TooLarge, "fichier trop volumineux"},
    {Failure::silence, TimedOut, "délai dépassé"},
    {Failure::network, NetworkError, "liaison interrompue"},
};

const char* const TextUpdateinfo[] = {
    "Ce Logiciel utilise une connection internet active pour vérifier des mise-à-jour si disponible.",
    "Quand une mise-à-jour est disponible vous serez avisé de la télécharger, il est recommandé de le faire.",
    "Elle sera télécharger dans un dossier nommé 'MiseaJour' là où vous aviez déjà installé le jeu.",
    "Fermer le logiciel puis débutez l'installation de la nouvelle version au même endroit qu'auparavant.",
    "(si vous désirez désinstaller la version anti-daté, vous pouvez le faire avant d'installer la nouvelle)",
};

void showState(forms::Label& line, const std::string& text, forms::Color color) {
  line.setCaption(text);
  line.setForeColor(color);
  line.setVisible(true);
}

std::string twoDigits(int n) {
  std::string text = std::to_string(n);
  if (n < 10) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

std::string ElapsedText(int n) {
  if (n >= 1560) return "00 : 00";
  return twoDigits(n / 60) + " : " + twoDigits(n % 60);
}

std::string SizeText(std::int64_t kilo) {
  if (kilo < 1000) return std::to_string(kilo) + " KO";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(kilo) / 1000.0);
  std::string figure = text;
  figure[figure.find('.')] = ',';
  return figure + " MO";
}

std::string PublishedSha256(const std::string& text) {
  if (text.size() < 64) return {};
  std::string hex;
  for (std::size_t i = 0; i < 64; ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    hex += c;
  }
  if (text.size() > 64 && text[64] != ' ' && text[64] != '\t' && text[64] != '\r' && text[64] != '\n') return {};
  return hex;
}

void FrmUpdate::StartDownload() {
  const std::string folder = DownloadFolder();
  const std::string site = SiteAddress();
  Destination.setText(folder.empty() ? folder : folder + "/");
  FrameDownLoad.move(0, 2160);
  FrameDownLoad.setVisible(true);
  ProgressBar.setValue(0);
  Vitesse.setCaption("");
  Soorce.setText(site + SetupPath);
  DownloadSeconds = 0;
  LblTime.setCaption("00 : 00");
  TimerCNT.setEnabled(true);
  lastKilo_ = -1;
  lastTotal_ = -1;
  HTTPCopy_StateChange(3);
  if (folder.empty() || site.empty()) {
    Fail(NoFolder, folder.empty() ? "aucun dossier de téléchargement" : "aucun site");
    return;
  }
  TimerLiaison.setInterval(DownloadTimeoutMs);
  TimerLiaison.setEnabled(true);
  stage_ = Stage::fingerprint;
  Ask(
      Soorce.text() + ".sha256", [this](const platform::HttpClient::Reply& r) { DownloadStage(r); },
      [this](const platform::HttpClient::Progress& p) {
        if (p.received > FingerprintCap || p.total > FingerprintCap) Fail(NoFingerprint, "empreinte SHA-256 introuvable");
      });
}

// A transfer that failed says its own cause, in the updater's own words: the client's English text
// stays out of the log. False when the site answered.
bool FrmUpdate::FailedOnTheWay(const platform::HttpClient::Reply& reply) {
  for (const FailureText& f : FailureTexts) {
    if (f.failure != reply.failure) continue;
    Fail(f.code, f.text);
    return true;
  }
  return false;
}

void FrmUpdate::DownloadStage(const platform::HttpClient::Reply& reply) {
  if (stage_ != Stage::fingerprint || FailedOnTheWay(reply)) return;
  fingerprint_ = reply.ok && reply.status == 200 && reply.body.size() <= FingerprintCap
                     ? PublishedSha256(std::string(reply.body.begin(), reply.body.end()))
                     : std::string();
  if (fingerprint_.empty()) {
    Fail(NoFingerprint, "empreinte SHA-256 introuvable");
    return;
  }
  // The data folder may be a link, as the player chose it; inside it nothing is followed.
  const std::filesystem::path folder = DownloadFolder();
  auto& files = *platform::ports().files;
  if (!files.makeFolder(folder)) {
    Fail(NotWritten, "dossier MiseaJour non créé");
    return;
  }
  setup_ = files.startFile(folder, SetupName);
  if (!setup_) {
    Fail(NotWritten, "fichier impossible à écrire");
    return;
  }
  sha_ = platform::Sha256();
  received_ = 0;
  stage_ = Stage::setup;
  Ask(
      Soorce.text(), [this](const platform::HttpClient::Reply& r) { SetupArrived(r); },
      [this](const platform::HttpClient::Progress& p) {
        if (stage_ != Stage::setup) return;
        if (p.received > platform::LargestDownload || p.total > platform::LargestDownload) {
          Fail(TooLarge, "fichier trop volumineux");
          return;
        }
        if (CopyState == 3) HTTPCopy_StateChange(7);
        if (CopyState != 1) HTTPCopy_StateChange(1);
        const int percent = p.total > 0 ? static_cast<int>(p.received * 100 / p.total) : 0;
        HTTPCopy_Progress(p.total, percent, p.received);
      },
      [this](const std::uint8_t* data, std::size_t size) { SetupPiece(data, size); });
}

void FrmUpdate::SetupPiece(const std::uint8_t* data, std::size_t size) {
  if (stage_ != Stage::setup) return;
  received_ += static_cast<std::int64_t>(size);
  sha_.add(data, size);
  if (!setup_->append(data, size)) Fail(NotWritten, "fichier impossible à écrire");
}

// Success only for the whole set-up, as announced, of the published fingerprint, kept on disk.
void FrmUpdate::SetupArrived(const platform::HttpClient::Reply& reply) {
  if (stage_ != Stage::setup || FailedOnTheWay(reply)) return;
  if (!reply.ok || reply.status != 200) {
    Fail(reply.status, "réponse du site " + std::to_string(reply.status));
    return;
  }
  if (received_ == 0 || (lastTotal_ > 0 && received_ != lastTotal_)) {
    Fail(WrongSize, "taille inattendue");
    return;
  }
  if (sha_.hex() != fingerprint_) {
    Fail(WrongFingerprint, "empreinte SHA-256 différente");
    return;
  }
  // A file already at the name is never replaced: the set-up takes the first free name.
  std::vector<std::string> names{SetupName};
  for (int n = 2; n <= SetupNames; ++n) names.push_back("RDXexercice-" + std::to_string(n) + ".exe");
  keeping_ = std::move(setup_);
  keeping_->keep(std::move(names));
  stage_ = Stage::none;
  TimerLiaison.setEnabled(false);
  TimerEcriture.setInterval(KeepPollMs);
  TimerEcriture.setEnabled(true);
}

// The set-up, then its notice, are flushed away from the screen's thread; the updater looks, at each tick,
// whether the one under way has its name.
void FrmUpdate::TimerEcriture_Timer() {
  const std::optional<std::string> kept = (keeping_ ? keeping_ : notice_)->kept();
  if (!kept) return;
  TimerEcriture.setEnabled(false);
  if (!keeping_) {
    notice_.reset();
    NoticeWritten(!kept->empty());
    return;
  }
  keeping_.reset();
  if (kept->empty()) {
    Fail(NotWritten, "fichier impossible à écrire");
    return;
  }
  SavedSetup = *kept;
  HTTPCopy_Completed();
}

void FrmUpdate::HTTPCopy_Progress(std::int64_t total, int percent, std::int64_t received) {
  if (CopyState != 1) return;
  lastTotal_ = total;
  ProgressBar.setValue(std::clamp(percent, 0, 100));
  const std::int64_t kilo = std::llround(static_cast<double>(received) / 1000.0);
  if (kilo != lastKilo_) {
    lastKilo_ = kilo;
    lblTotSize.setCaption(std::to_string(kilo));
    sbStatus.setPanelText(1, SizeText(kilo));
  }
  const std::int64_t rate = kilo / std::max(1, DownloadSeconds);
  sbStatus.setPanelText(2, std::to_string(received) + " / " + std::to_string(total) + " (" + std::to_string(rate) +
                               " KO/s)");
  sbStatus.setPanelText(3, std::to_string(std::lround(ProgressBar.value())) + "%");
  sbStatus.setPanelText(4, LblTime.caption());
}

void FrmUpdate::HTTPCopy_StateChange(int state) {
  CopyState = state;
  if (state == 3) {
    if (!Infos.text().empty()) InfoAdd("");
    InfoAdd("Connection à l'hote : " + SiteHost());
    showState(LabelEtat1, "Vérifiant la liaison à " + SiteHost() + " . . .", Navy);
    showState(LabelEtat2, "", Navy);
  } else if (state == 7) {
    InfoAdd("Connecté à : " + SiteHost());
    showState(LabelEtat1, "Relié à  " + SiteAddress(), Navy);
  } else if (state == 1 && LastTransferState != 1) {
    InfoAdd(std::string("Recuperation du fichier : ") + SetupName);
    showState(LabelEtat2, "Transfert du fichier RDXexercice.exe en cours...", Navy);
  }
  LastTransferState = state;
}

// The set-up is kept; the state lines wait for its notice.
void FrmUpdate::HTTPCopy_Completed() {
  InfoAdd("Téléchargement terminée...");
  TimerLiaison.setEnabled(false);
  stage_ = Stage::none;
  UpdateState = 5;
  ProgressBar.setValue(100);
  session().GotNewVersion = true;
  WriteNotice();
}

// The set-up stays, verified, whatever becomes of its notice; a notice that could not be written is said
// in place of the success. The elapsed time stops there.
void FrmUpdate::NoticeWritten(bool written) {
  TimerCNT.setEnabled(false);
  if (written) {
    showState(LabelEtat1, "Transfert de fichier par téléchargement réussi.", Navy);
  } else {
    InfoAdd("Avis Mise-A-Jour.txt non écrit");
    showState(LabelEtat1, "Téléchargé, mais avis Mise-A-Jour.txt non écrit.", Red);
  }
  showState(LabelEtat2, "Le dossier MiseaJour contient " + SavedSetup, Navy);
}

void FrmUpdate::HTTPCopy_Aborted() {
  TimerCNT.setEnabled(false);
  InfoAdd("Telechargement incomplet ou interrompu par l'utilisateur...");
  showState(LabelEtat1, "Téléchargement interrompu et incomplet...", Red);
  showState(LabelEtat2, "Le transfert de RDXexercice.exe a échoué.", Red);
}

void FrmUpdate::HTTPCopy_Failed(int code, const std::string& text) {
  TimerCNT.setEnabled(false);
  InfoAdd("Erreur : " + std::to_string(code) + " - " + text);
  showState(LabelEtat1, "Erreur: " + std::to_string(code) + " - " + text, Red);
  showState(LabelEtat2, "Le transfert de RDXexercice.exe a échoué.", Red);
}

// A failed download stops its transfer and drops what it had written.
void FrmUpdate::Fail(int code, const std::string& text) {
  CancelRequest();
  TimerLiaison.setEnabled(false);
  TimerEcriture.setEnabled(false);
  stage_ = Stage::none;
  setup_.reset();
  HTTPCopy_Failed(code, text);
}

// The transfers stop with the updater; a download cut short says so. A set-up already taking its name is
// let finish, and the services form hears how it ends.
void FrmUpdate::StopDownload() {
  const bool downloading = stage_ == Stage::fingerprint || stage_ == Stage::setup;
  if (keeping_) Form2::get().KeepSetupAlone(std::move(keeping_));
  CancelRequest();
  TimerLiaison.setEnabled(false);
  TimerCNT.setEnabled(false);
  TimerEcriture.setEnabled(false);
  stage_ = Stage::none;
  setup_.reset();
  notice_.reset();
  Vitesse.setCaption("");
  if (downloading) HTTPCopy_Aborted();
}

bool FrmUpdate::UpdateUnderWay() const {
  return TimerDownload.enabled() || stage_ != Stage::none || keeping_ || notice_;
}

void FrmUpdate::TimerLiaison_Timer() {
  TimerLiaison.setEnabled(false);
  if (stage_ == Stage::link) {
    CancelRequest();
    SiteLinkAnswered(false);
  } else if (stage_ != Stage::none) {
    Fail(TimedOut, "délai dépassé");
  }
}

void FrmUpdate::TimerCNT_Timer() {
  LblTime.setCaption(ElapsedText(DownloadSeconds));
  if (DownloadSeconds < LongestCount) ++DownloadSeconds;
}

void FrmUpdate::InfoAdd(const std::string& text) {
  Infos.setText(Infos.text() + text + "\r\n");
  Infos.setSelStart(static_cast<int>(Infos.text().size()));
}

// The notice takes the place of an older one, written like the set-up, away from the screen's thread.
std::unique_ptr<platform::GrowingFile> StartUpdateNotice() {
  std::string notice;
  for (const char* line : TextUpdateinfo) notice += std::string(line) + "\r\n";
  notice += "\r\n";
  auto file = platform::ports().files->startFile(DownloadFolder(), NoticeName);
  if (!file || !file->append(reinterpret_cast<const std::uint8_t*>(notice.data()), notice.size())) return nullptr;
  file->keepInPlaceOf(NoticeName);
  return file;
}

void FrmUpdate::WriteNotice() {
  notice_ = StartUpdateNotice();
  if (!notice_) {
    NoticeWritten(false);
    return;
  }
  TimerEcriture.setInterval(KeepPollMs);
  TimerEcriture.setEnabled(true);
}

}  // namespace game
