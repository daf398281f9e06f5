package hublane.sdk;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

// A stand-in of the platform's SDK class: it records every call with its arguments and their Java types,
// throws from the methods it is told to fail, and calls the two callbacks from a thread of its own.
public final class Hublane {
    public interface AdCompletionCallback {
        void onCompleted();
    }

    public interface VolumeCallback {
        void onVolumeChanged();
    }

    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> failing = new HashSet<>();
    private static VolumeCallback volumeCallback;
    private static AdCompletionCallback lastAd;
    private static float musicVolume = 1f, soundFxVolume = 1f;

    private static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(',');
            Object a = args[i];
            String type = a == null ? "null" : a instanceof AdCompletionCallback ? "AdCompletionCallback"
                    : a instanceof VolumeCallback ? "VolumeCallback" : a.getClass().getSimpleName();
            line.append(type).append(':').append(a instanceof String || a instanceof Number || a instanceof Boolean ? a : "");
        }
        calls.add(line.append(')').toString());
        if (failing.contains(method)) throw new IllegalStateException("stand-in told to fail " + method);
    }

    // The test's side.
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static synchronized void failOn(String method) {
        failing.add(method);
    }

    public static synchronized void reset() {
        calls.clear();
        failing.clear();
        volumeCallback = null;
        lastAd = null;
        musicVolume = soundFxVolume = 1f;
    }

    // Reports the last advert done `times` times and then `volumeChanges` volume changes, in that order,
    // from a thread of the stand-in's own; returns once that thread is done.
    public static void fireFromThread(int times, int volumeChanges) throws InterruptedException {
        AdCompletionCallback ad;
        VolumeCallback volume;
        synchronized (Hublane.class) {
            ad = lastAd;
            volume = volumeCallback;
        }
        Thread t = new Thread(() -> {
            for (int i = 0; i < times && ad != null; ++i) ad.onCompleted();
            for (int i = 0; i < volumeChanges && volume != null; ++i) volume.onVolumeChanged();
        }, "hublane-sdk");
        t.start();
        t.join();
    }

    // The SDK's methods.
    public static synchronized void setVolumeCallback(VolumeCallback callback) {
        record("setVolumeCallback", callback);
        volumeCallback = callback;
    }

    public static void logEvent(String type, int i1, int i2, int i3, String s1, String s2, String s3) {
        record("logEvent", type, i1, i2, i3, s1, s2, s3);
    }

    public static void logDebug(String message) {
        record("logDebug", message);
    }

    public static void logInfo(String message) {
        record("logInfo", message);
    }

    public static void logError(String message, String trace) {
        record("logError", message, trace);
    }

    public static synchronized void showAd(String tag, AdCompletionCallback callback) {
        record("showAd", tag, callback);
        lastAd = callback;
    }

    public static void setIconSize(int size) {
        record("setIconSize", size);
    }

    public static boolean isCheatMode() {
        record("isCheatMode");
        return true;
    }

    public static boolean isScreenshotMode() {
        record("isScreenshotMode");
        return true;
    }

    public static synchronized float getMusicVolume() {
        record("getMusicVolume");
        return musicVolume;
    }

    public static synchronized void setMusicVolume(float volume) {
        record("setMusicVolume", volume);
        musicVolume = volume;
    }

    public static synchronized float getSoundFxVolume() {
        record("getSoundFxVolume");
        return soundFxVolume;
    }

    public static synchronized void setSoundFxVolume(float volume) {
        record("setSoundFxVolume", volume);
        soundFxVolume = volume;
    }

    public static void requestReview() {
        record("requestReview");
    }

    public static boolean requestReviewIfRelevant() {
        record("requestReviewIfRelevant");
        return true;
    }

    public static void openMoreGames() {
        record("openMoreGames");
    }

    public static void share(String caption, String text, String imagePath) {
        record("share", caption, text, imagePath);
    }

    public static String getExperiment(String id, String control) {
        record("getExperiment", id, control);
        return "variant-" + id;
    }
}
