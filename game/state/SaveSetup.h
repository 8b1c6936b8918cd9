// Connects the framework's save store to the game: the cipher key and the first-run records.
#pragma once

class SaveSetup {
public:
    // Installs Const::APP_SECRET as the save key and registers PlayerInfo as a record the save
    // manager creates at boot.
    // Call before the managers start (and before any tool reads saves).
    // Throws std::runtime_error when the configured secret has the wrong form.
    static void Install();
    // Refuses a store made with another save secret (Kestrel::SaveKeyCheck, naming the setting)
    // before any record is read; with `mayWrite` a store without a key check value gets one.
    static void VerifyStore(bool mayWrite);
};
