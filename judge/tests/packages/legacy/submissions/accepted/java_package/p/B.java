// A class of package p: it runs as p.B.
package p;

import java.util.Scanner;

class B {
    public static void main(String[] args) {
        Scanner in = new Scanner(System.in);
        long a = in.nextLong(), b = in.nextLong();
        System.out.println(a + b);
    }
}
