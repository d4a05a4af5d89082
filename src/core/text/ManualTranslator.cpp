/*
 * Returns built-in texts in the current locale without touching the catalogue. A plain text
 * function hands ten translations to `Pick`, which finds the locale's place in
 * `LocalizeSystem::AvailableLocales` and takes the entry at the same place. The functions at the
 * end join a message with a tap hint through `WithTapHint`, depending on the interface in use.
 * Locale and interface are asked for on each call and nothing is cached, so a string that a caller
 * keeps stays in the old language after `SetLocale`.
 */
#include "core/text/ManualTranslator.h"

#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"

#include <algorithm>
#include <array>

// check-texts: off
namespace Tarvish::L10N::ManualTranslator {

namespace {

/// One text for each locale, in the order of `LocalizeSystem::AvailableLocales`: English, Korean, Spanish,
/// Portuguese, Indonesian, Russian, Thai, German, French, Chinese.
std::string Pick(const std::array<const char*, 10>& texts) {
    // The place in this list is the only link between a locale and its text. Reordering the list,
    // or adding a locale anywhere but at its end, would shift languages without an error, so the
    // arrays below have to change with it.
    const auto& locales = LocalizeSystem::AvailableLocales();
    // With Korean set, the second locale, the search gives index 1, and `Recommended` returns
    // "추천".
    const auto found = std::ranges::find(locales, LocalizeSystem::Locale());
    // Before a locale has been set the search fails and index 0, the English text, is used. `at`
    // throws `std::out_of_range` if the list grows past ten and a locale beyond the tenth is
    // chosen.
    return texts.at(found != locales.end() ? found - locales.begin() : 0);
}

std::string WithTapHint(const std::string& text, const std::string& hint) {
    // On the PC interface the message stands alone; otherwise the hint follows on a line of its
    // own.
    return Host::Current().UsePCUI() ? text : text + "\n" + hint;
}

} // namespace

std::string Recommended() {
    // The array needs exactly ten texts. An eleventh does not compile, but a missing one does: the
    // last pointer is then null, and building a `std::string` from it is undefined behaviour.
    return Pick({"Recommended", "추천", "Recomendado", "Recomendado", "Direkomendasikan", "Рекомендуется", "แนะนำ",
                 "Empfohlen", "Recommandé", "推薦"});
}

std::string LoadingUserInfo() {
    return Pick({"Loading player information.", "사용자 정보를 가져오는 중입니다.", "Cargando información del jugador.",
                 "Carregando informações do jogador.", "Memuat informasi pemain.", "Загрузка информации об игроке.",
                 "กำลังโหลดข้อมูลผู้เล่น", "Spielerdaten werden geladen.", "Chargement des informations du joueur.",
                 "使用者資訊載入中。"});
}

std::string CheckingGameData() {
    return Pick({"Checking game data.", "게임 데이터를 확인 중입니다.", "Comprobando datos del juego.",
                 "Verificando dados do jogo.", "Memeriksa data game.", "Проверка данных игры.", "กำลังตรวจสอบข้อมูลเกม",
                 "Spieldaten werden überprüft.", "Vérification des données de jeu.", "遊戲資料確認中。"});
}

std::string NoCharacter() {
    return Pick({"No Character", "캐릭터 없음", "No hay personaje", "Não há personagem", "Tidak Ada Karakter",
                 "Нет персонажа", "ไม่มีตัวละคร", "Kein Charakter", "Aucun personnage", "無角色"});
}

std::string Loading() {
    // The wording says in all ten languages that something is being checked, not that it is being
    // loaded.
    return Pick({"Checking...", "확인 중", "Revisando...", "Verificando...", "Memeriksa...", "Проверка...",
                 "กำลังตรวจสอบ...", "Wird geprüft …", "Vérification...", "確認中"});
}

std::string Unreachable() {
    return Pick({"Unreachable", "연결할 수 없음", "Sin conexión", "Sem conexão", "Tidak terhubung", "Нет связи",
                 "เชื่อมต่อไม่ได้", "Nicht erreichbar", "Injoignable", "無法連線"});
}

std::string Maintainance() {
    // Also the first line of `MaintainanceAndQuit`, so a change of wording shows in both.
    return Pick({"Currently under maintenance.", "점검 중입니다.", "Actualmente bajo mantenimiento.",
                 "Manutenção em andamento.", "Sedang dalam perbaikan.", "Ведутся технические работы.", "กำลังบำรุงรักษา",
                 "Laufende Wartungsarbeiten.", "Le jeu est en cours de maintenance.", "維護中。"});
}

std::string PermissionDenied() {
    return Pick({"Access denied.", "권한이 거부되었습니다.", "Acceso denegado.", "Acesso negado.", "Akses ditolak.",
                 "Доступ запрещён.", "การเข้าถึงถูกปฏิเสธ", "Zugriff verweigert.", "Accès refusé.", "權限存取被拒。"});
}

std::string LoginFailed() {
    // `GetLoginFailedAndRetry` appends a blank and the error code in parentheses, so a text here
    // has to stay readable with that at its end.
    return Pick({"Login failed.", "로그인에 실패했습니다.", "Falla al iniciar sesión.", "Falha no login.",
                 "Login gagal.", "Не удалось войти.", "การล็อกอินล้มเหลว", "Login fehlgeschlagen.",
                 "Échec de la connexion.", "登入失敗。"});
}

std::string Banned() {
    // Each translation is two adjacent literals that the compiler joins, the first ending in the
    // line break. The comma stands after the second only: one lost between two languages would
    // merge them and leave the array an entry short.
    return Pick(
        {"Your account has been restricted due to a violation of our operating policies.\n"
         "Please send an inquiry through the Tarvish customer support site.",
         "운영 정책을 위반하여 게임 이용 제한중입니다.\n"
         "자세한 내용은 고객센터의 Tarvish 1:1 문의를 이용해 주세요.",
         "Se aplicaron restricciones a tu cuenta debido a un incumplimiento con nuestras políticas de operación.\n"
         "Envía una consulta a través del sitio de atención al cliente de Tarvish.",
         "A sua conta foi restringida devido à uma violação de nossas políticas operacionais.\n"
         "Envie uma consulta pelo site de atendimento ao cliente de Tarvish.",
         "Akun Anda telah dibatasi karena pelanggaran terhadap kebijakan operasi kami.\n"
         "Silakan kirim pertanyaan melalui situs layanan pelanggan Tarvish.",
         "На вашу учетную запись были наложены ограничения из-за нарушения правил использования.\n"
         "Обратитесь в службу поддержки Tarvish через форму на сайте.",
         "บัญชีของคุณถูกระงับการใช้งานเนื่องจากฝ่าฝืนนโยบายการดำเนินงานของเรา\n"
         "โปรดสอบถามผ่านเว็บไซต์ฝ่ายบริการลูกค้าของ Tarvish",
         "Der Zugriff auf dein Konto wurde aufgrund eines Verstoßes gegen unsere Richtlinien eingeschränkt.\n"
         "Bitte sende eine Anfrage über die Kundendienstseite von Tarvish.",
         "Votre compte a été limité en raison d'une violation des règles du jeu.\n"
         "Envoyez une demande sur le site d'assistance de Tarvish.",
         "違反營運政策，限制使用遊戲中。\n"
         "請透過客服中心的 Tarvish 一對一諮詢與我們聯繫。"});
}

std::string DataLoadError() {
    return Pick({"Failed to retrieve data.", "데이터를 불러오는 데 실패하였습니다.", "Falla al recuperar datos.",
                 "Falha ao recuperar dados.", "Gagal memanggil data.", "Не удалось загрузить данные.",
                 "การเรียกข้อมูลล้มเหลว", "Daten konnten nicht abgerufen werden.", "Récupération des données impossible.",
                 "資料載入失敗。"});
}

std::string TouchTheScreen() {
    // Names no consequence of the tap, unlike `TapToClose` and `TapToRetry`.
    return Pick({"Tap the screen.", "화면을 터치해 주세요.", "Toca la pantalla.", "Toque na tela.", "Ketuk layar.",
                 "Коснитесь экрана.", "แตะหน้าจอ", "Tippe auf den Bildschirm.", "Touchez l'écran.", "請點擊畫面。"});
}

std::string ServerSelection() {
    // Differs from `SelectServer` in the French text only.
    return Pick({"Select Server", "서버 선택", "Seleccionar servidor", "Selecionar Servidor", "Pilih Server",
                 "Выбрать сервер", "เลือกเซิร์ฟเวอร์", "Server auswählen", "Sélectionnez le serveur.", "選擇伺服器"});
}

std::string Confirm() {
    return Pick({"OK", "확인", "Aceptar", "OK", "OKE", "OK", "ตกลง", "OK", "OK", "確定"});
}

std::string Cancel() {
    return Pick({"Cancel", "취소", "Cancelar", "Cancelar", "Batal", "Отмена", "ยกเลิก", "Abbrechen", "Annuler", "取消"});
}

std::string TapToClose() {
    // Promises that a tap ends the game, so a screen that shows it has to act on the tap that way.
    return Pick({"Tap the screen to close the game.", "화면을 터치하면 게임이 종료됩니다.",
                 " Toca la pantalla para cerrar el juego.", " Toque a tela para fechar o jogo.",
                 "Ketuk layar untuk menutup game.", " Коснитесь экрана, чтобы закрыть игру.", " โปรดแตะหน้าจอเพื่อปิดเกม",
                 " Zum Schließen des Spiels auf den Bildschirm tippen.", " Touchez l'écran pour quitter.",
                 "點擊畫面後，遊戲即結束。"});
}

std::string TapToRetry() {
    return Pick({"Tap the screen to retry.", "화면을 터치 후 다시 시도해 주세요.",
                 " Toca la pantalla para intentarlo de nuevo.", " Toque a tela para tentar novamente.",
                 "Ketuk layar untuk mengulang.", " Коснитесь экрана, чтобы попробовать снова.",
                 " โปรดแตะหน้าจอเพื่อลองใหม่อีกครั้ง", " Auf den Bildschirm tippen, um es erneut zu versuchen.",
                 " Touchez l'écran pour réessayer.", "請點擊畫面後重試。"});
}

std::string Close() {
    // The Korean and Chinese words mean ending something rather than dismissing a window, so this
    // reads differently there on a plain dialog.
    return Pick({"Close", "종료", "Cerrar", "Fechar", "Tutup", "Закрыть", "ปิด", "Schließen", "Fermer", "結束"});
}

std::string Retry() {
    return Pick({"Retry", "다시 시도", "Reintentar", "Tentar Novamente", "Ulang", "Еще раз", "ลองใหม่",
                 "Erneut versuchen", "Réessayer", "重試"});
}

std::string Start() {
    return Pick(
        {"Start", "게임 시작", "Iniciar", "Iniciar", "Mulai", "Начать", "เริ่ม", "Start", "Commencer", "開始遊戲"});
}

std::string WantToQuit() {
    return Pick({"Do you really want to quit?", "종료하시겠습니까?", "¿Deseas abandonar?",
                 "Tem certeza de que deseja sair?", "Apa kamu benar-benar ingin berhenti?", "Вы точно хотите выйти?",
                 "คุณต้องการออกจริงๆ ใช่หรือไม่", "Wirklich beenden?", "Voulez-vous vraiment quitter\u00A0?", "要結束嗎？"});
}

std::string ExitGame() {
    return Pick({"Exit Game", "게임 나가기", "Salir del juego", "Sair do Jogo", "Keluar dari Game", "Выйти из игры",
                 "ออกจากเกม", "Spiel beenden", "Quitter le jeu", "離開遊戲"});
}

std::string SelectCharacter() {
    return Pick({"Select Character", "캐릭터 선택", "Seleccionar personaje", "Selecione o Personagem", "Pilih Karakter",
                 "Выберите персонажа", "เลือกตัวละคร", "Charakter auswählen", "Sélectionner le personnage", "選擇角色"});
}

std::string SelectServer() {
    return Pick({"Select Server", "서버 선택", "Seleccionar servidor", "Selecionar Servidor", "Pilih Server",
                 "Выбрать сервер", "เลือกเซิร์ฟเวอร์", "Server auswählen", "Sélectionner le serveur", "選擇伺服器"});
}

std::string MaintainanceAndQuit() {
    // Message and hint are picked separately but in the same call, so both lines follow the same
    // locale.
    return WithTapHint(Maintainance(), TapToClose());
}

std::string PermissionDeniedAndQuit() {
    return WithTapHint(PermissionDenied(), TapToClose());
}

std::string GetLoginFailedAndRetry(int errorCode) {
    // Code 7 in English gives "Login failed. (7)", and on the mobile interface a second line, "Tap
    // the screen to retry."
    return WithTapHint(LoginFailed() + " (" + std::to_string(errorCode) + ")", TapToRetry());
}

std::string DataLoadErrorAndRetry() {
    return WithTapHint(DataLoadError(), TapToRetry());
}

} // namespace Tarvish::L10N::ManualTranslator
