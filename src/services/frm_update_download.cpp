// The updater's download: the fingerprint the site publishes beside the set-up, then the set-up itself,
// both over https and without waiting. The set-up is held in memory until it is whole, of the size
// announced and of that fingerprint; only then is it written, under a name nothing stands at, in the
// folder "MiseaJour" of the player's data folder. It is never opened nor run.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/sha256.h"
#include "services/frm_update.h"
#include "services/site.h"
#include "shared/globals.h"

namespace game {

namespace {

constexpr forms::Color Navy = 8388608;
constexpr forms::Color Red = 255;
constexpr const char* SetupPath = "/miscGame/RDXExercice/RDXexercice.exe";
constexpr const char* SetupName = "RDXexercice.exe";
constexpr std::int64_t FingerprintCap = 4096;
constexpr int LongestCount = 32767;  // the elapsed-time count stops there rather than overflow

// The codes of the failures the game finds itself; an HTTP status is given as it is.
constexpr int NoFolder = 1;
constexpr int NoFingerprint = 2;
constexpr int TooLarge = 3;
constexpr int WrongSize = 4;
constexpr int WrongFingerprint = 5;
constexpr int NotWritten = 6;
constexpr int TimedOut = 7;
constexpr int NetworkError = 8;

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

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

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
  request_ = -1;
  const int id = platform::ports().http->get(
      Soorce.text() + ".sha256", [this](const platform::HttpClient::Reply& r) { DownloadStage(r); },
      [this](const platform::HttpClient::Progress& p) {
        if (p.received > FingerprintCap || p.total > FingerprintCap) Fail(NoFingerprint, "empreinte SHA-256 introuvable");
      });
  if (request_ == -1) request_ = id;
}

void FrmUpdate::DownloadStage(const platform::HttpClient::Reply& reply) {
  request_ = 0;
  if (stage_ != Stage::fingerprint) return;
  fingerprint_ = reply.ok && reply.status == 200 && reply.body.size() <= FingerprintCap
                     ? PublishedSha256(std::string(reply.body.begin(), reply.body.end()))
                     : std::string();
  if (fingerprint_.empty()) {
    Fail(NoFingerprint, "empreinte SHA-256 introuvable");
    return;
  }
  stage_ = Stage::setup;
  request_ = -1;
  const int id = platform::ports().http->get(
      Soorce.text(), [this](const platform::HttpClient::Reply& r) { SetupArrived(r); },
      [this](const platform::HttpClient::Progress& p) {
        if (stage_ != Stage::setup) return;
        if (p.received > SetupCap || p.total > SetupCap) {
          Fail(TooLarge, "fichier trop volumineux");
          return;
        }
        if (CopyState == 3) HTTPCopy_StateChange(7);
        if (CopyState != 1) HTTPCopy_StateChange(1);
        const int percent = p.total > 0 ? static_cast<int>(p.received * 100 / p.total) : 0;
        HTTPCopy_Progress(p.total, percent, p.received);
      });
  if (request_ == -1) request_ = id;
}

// Success only for the whole set-up, as announced, of the published fingerprint, kept on disk.
void FrmUpdate::SetupArrived(const platform::HttpClient::Reply& reply) {
  request_ = 0;
  if (stage_ != Stage::setup) return;
  if (!reply.ok || reply.status != 200) {
    // A refusal by the site has its status; anything else is a transfer cut short.
    if (reply.status >= 300) Fail(reply.status, "réponse du site " + std::to_string(reply.status));
    else {
      if (!reply.error.empty()) InfoAdd(reply.error);
      Fail(NetworkError, "liaison interrompue");
    }
    return;
  }
  const auto size = static_cast<std::int64_t>(reply.body.size());
  if (size == 0 || size > SetupCap || (lastTotal_ > 0 && size != lastTotal_)) {
    Fail(WrongSize, "taille inattendue");
    return;
  }
  if (platform::sha256Hex(reply.body) != fingerprint_) {
    Fail(WrongFingerprint, "empreinte SHA-256 différente");
    return;
  }
  KeepSetup(reply.body);
}

// A file already at the name is never replaced: the set-up takes the first free name.
void FrmUpdate::KeepSetup(const platform::Bytes& setup) {
  namespace fs = std::filesystem;
  const fs::path data = platform::ports().data->path();
  const fs::path folder = DownloadFolder();
  auto& files = *platform::ports().files;
  if (!files.makeFolder(data) || !files.makeFolder(folder)) {
    Fail(NotWritten, "dossier MiseaJour non créé");
    return;
  }
  for (int n = 1; n <= 99; ++n) {
    const std::string name = n == 1 ? SetupName : "RDXexercice-" + std::to_string(n) + ".exe";
    if (files.exists(folder / name)) continue;
    if (!files.createNew(folder / name, setup)) break;
    SavedSetup = name;
    HTTPCopy_Completed();
    return;
  }
  Fail(NotWritten, "fichier impossible à écrire");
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

void FrmUpdate::HTTPCopy_Completed() {
  InfoAdd("Téléchargement terminée...");
  TimerCNT.setEnabled(false);
  TimerLiaison.setEnabled(false);
  stage_ = Stage::none;
  showState(LabelEtat1, "Transfert de fichier par téléchargement réussi.", Navy);
  showState(LabelEtat2, "Le dossier MiseaJour contient " + SavedSetup, Navy);
  UpdateState = 5;
  ProgressBar.setValue(100);
  session().GotNewVersion = true;
  WriteNotice();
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

void FrmUpdate::Fail(int code, const std::string& text) {
  CancelRequest();
  TimerLiaison.setEnabled(false);
  stage_ = Stage::none;
  HTTPCopy_Failed(code, text);
}

void FrmUpdate::CancelRequest() {
  if (request_ > 0) platform::ports().http->cancel(request_);
  request_ = 0;
}

// The transfers stop with the updater; a download cut short says so.
void FrmUpdate::StopDownload() {
  const bool downloading = stage_ == Stage::fingerprint || stage_ == Stage::setup;
  CancelRequest();
  TimerLiaison.setEnabled(false);
  TimerCNT.setEnabled(false);
  stage_ = Stage::none;
  Vitesse.setCaption("");
  if (downloading) HTTPCopy_Aborted();
}

void FrmUpdate::TimerLiaison_Timer() {
  TimerLiaison.setEnabled(false);
  if (stage_ == Stage::link) {
    CancelRequest();
    stage_ = Stage::none;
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

void FrmUpdate::WriteNotice() {
  std::string notice;
  for (const char* line : TextUpdateinfo) notice += std::string(line) + "\r\n";
  notice += "\r\n";
  const std::filesystem::path file = std::filesystem::path(DownloadFolder()) / "Mise-A-Jour.txt";
  platform::ports().files->replace(file, platform::Bytes(notice.begin(), notice.end()));
}

}  // namespace game
