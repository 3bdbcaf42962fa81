/** 用户服务：登录与注册 */
public class UserService {
    // 返回用户名
    String name() { return "张三"; }
}
