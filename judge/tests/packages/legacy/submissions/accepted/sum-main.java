// A single file that declares class Main under another name: it runs as Main, the class
// whose body holds main (not Reader, declared before it).
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;

class Main {
    static class Reader { // "{" in a comment, and in a string below
        final String braces = "}{";
        final BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
    }

    public static void main(String[] args) throws IOException {
        String[] words = new Reader().in.readLine().trim().split(" ");
        System.out.println(Long.parseLong(words[0]) + Long.parseLong(words[1]));
    }
}
