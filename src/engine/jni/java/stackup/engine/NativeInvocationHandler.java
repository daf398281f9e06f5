package stackup.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

// The handler behind every proxy the engine makes for a Java interface: a call of one of the interface's
// methods goes to the native object registered under `handle`. Object's own methods answer here.
public final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;

    public NativeInvocationHandler(long handle) {
        this.handle = handle;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
            case "hashCode":
                return System.identityHashCode(proxy);
            case "equals":
                return args != null && args.length == 1 && proxy == args[0];
            case "toString":
                return "NativeProxy#" + handle;
            default:
                invokeNative(handle, method.getName());
                return null;
        }
    }

    private static native void invokeNative(long handle, String method);
}
