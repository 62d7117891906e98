// Holds up to 600 MiB off the JVM's heap (Unsafe.allocateMemory, which neither -Xmx nor
// -XX:MaxDirectMemorySize bounds) under a memory limit of 256 MiB, where, without cgroups,
// the address space a JVM gets is far above the limit, and then answers. A run whose peak
// memory passed its limit is MEMORY LIMIT EXCEEDED, with cgroups and without.
// options: -m 256 -t 10
// expect: ^sample/1 +MEMORY LIMIT EXCEEDED
// expect: ^OffHeap\.java: MEMORY LIMIT EXCEEDED
import java.io.*;
import java.lang.reflect.Field;
import java.nio.file.*;
import sun.misc.Unsafe;

public class OffHeap {
    public static void main(String[] args) throws Exception {
        Field f = Unsafe.class.getDeclaredField("theUnsafe");
        f.setAccessible(true);
        Unsafe unsafe = (Unsafe) f.get(null);
        // As much of 600 MiB as the address space takes, 8 MiB at a time.
        try {
            for (int chunk = 0; chunk < 75; chunk++) {
                long at = unsafe.allocateMemory(8L << 20);
                for (long i = 0; i < 8L << 20; i += 4096)
                    unsafe.putByte(at + i, (byte) 1);
            }
        } catch (OutOfMemoryError e) {
        }
        String[] ab = new String(Files.readAllBytes(Paths.get("sum.in"))).trim().split("\\s+");
        try (PrintWriter out = new PrintWriter("sum.out")) {
            out.println(Long.parseLong(ab[0]) + Long.parseLong(ab[1]));
        }
    }
}
