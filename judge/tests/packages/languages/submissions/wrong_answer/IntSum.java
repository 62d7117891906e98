// Adds in 32 bits: right on small numbers, wrapped around beyond 2^31.
import java.util.Scanner;

public class IntSum {
    public static void main(String[] args) {
        Scanner in = new Scanner(System.in);
        int a = (int) in.nextLong(), b = (int) in.nextLong();
        System.out.println(a + b);
    }
}
